/*
 * Checks which graphics a point hits and which events a press, a drag or a release sends to the
 * objects there. The fixture binds a note to each button and drag event, a test moves the pointer,
 * and `Heard` gives the notes so far as one string and empties the list, so the expected strings
 * fix the order of events as well as their number. Events go from the hit graphic up to the
 * nearest handler among it and its parents. The `Send` functions bypass the pointer and address an
 * object directly.
 */
#include "engine/widgets/pointer.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

constexpr Vec2 kSpot{500, 500};

struct Draggable : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { onBegin.Raise(); }
    void OnDrag(const PointerEvent&) override { onDrag.Raise(); }
    // A drag that is broken off is told apart by `isCancelled`, so the tests can hear `cancel`
    // instead of `end`.
    void OnEndDrag(const PointerEvent& event) override { (event.isCancelled ? onCancel : onEnd).Raise(); }

    Event<> onBegin, onDrag, onEnd, onCancel;
};

class PointerTest : public InterfaceTest {
protected:
    Button& AddButton(Object& object) {
        Button& button = object.Add<Button>();
        button.onDown.Bind(Note("down"));
        button.onUp.Bind(Note("up"));
        button.onClick.Bind(Note("click"));
        return button;
    }

    Draggable& AddDraggable(Object& object) {
        Draggable& draggable = object.Add<Draggable>();
        draggable.onBegin.Bind(Note("begin"));
        draggable.onDrag.Bind(Note("drag"));
        draggable.onEnd.Bind(Note("end"));
        draggable.onCancel.Bind(Note("cancel"));
        return draggable;
    }

    // Shares the list of notes with the event handlers, so events not yet taken by `Heard` would
    // turn up among the names.
    std::string NamesAt(Vec2 point) {
        for (const Graphic* graphic : router.Raycast(point)) Note(graphic->Owner().name)();
        return Heard();
    }

    PointerRouter& router = Current<PointerRouter>();
};

TEST_F(PointerTest, RaycastGivesTheTopmostFirst) {
    Panel(screen, "raised", kSpot).Add<Canvas>(Canvas::Mode::Overlay, 6);
    Panel(Panel(screen, "parent", kSpot), "child", kSpot);
    Panel(screen, "later", kSpot);
    Panel(screen, "inactive", kSpot).SetActive(false);
    Panel(screen, "picture", kSpot).Require<Image>().catchesPointer = false;
    Panel(screen, "flat", kSpot).SetScale(0);
    Panel(screen, "destroyed", kSpot).Destroy();

    // A higher canvas comes first, a later sibling before an earlier one and a child before its
    // parent. The other four panels are left out, each for a different reason.
    EXPECT_EQ(NamesAt(kSpot), "raised later child parent");
}

TEST_F(PointerTest, RaycastHonoursRotationMarginClipAndGroup) {
    Object& window = Panel(screen, "window", kSpot);
    Object& bar = Panel(window, "bar", kSpot, {400, 20});
    bar.SetRotation(45);
    EXPECT_EQ(NamesAt({600, 600}), "bar");
    // From the centre this point lies 200 / √2 ≈ 141 along the turned bar but 40 / √2 ≈ 28 across
    // it, beyond its half height of 10. The margin of 30 below brings it within reach.
    EXPECT_EQ(NamesAt({620, 580}), "");

    bar.Require<Image>().pointerMargin = {0, 30};
    EXPECT_EQ(NamesAt({620, 580}), "bar");

    window.Add<Clip>();
    // The window reaches 50 from its centre, so the clip cuts off the bar at this point although
    // the bar itself extends there.
    EXPECT_EQ(NamesAt({600, 600}), "");
    EXPECT_EQ(NamesAt(kSpot), "bar window");

    window.Add<Group>().catchesPointer = false;
    EXPECT_EQ(NamesAt(kSpot), "");
}

TEST_F(PointerTest, ACameraCanvasIsHitOnlyWithinItsViewport) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // Moving the camera off the origin makes screen and world points differ, so mixing them up
    // would show.
    camera.Owner().SetPosition({30, -7});
    camera.viewport = {{0, 0}, {0.5f, 1}};
    Object& root = Object::Create("Side");
    root.Add<Canvas>(Canvas::Mode::Camera).camera = camera;
    Frames();
    Panel(root, "wide", camera.ScreenToWorld({900, 500}), {400, 100});

    EXPECT_EQ(NamesAt({750, 500}), "wide");
    EXPECT_EQ(NamesAt({650, 500}), "");
    // The panel spans x 700 to 1100, so 650 misses the panel itself, while 1000 lies on it but
    // beyond the camera's viewport.
    EXPECT_EQ(NamesAt({1000, 500}), "");
}

TEST_F(PointerTest, AClickNeedsAReleaseOverTheSameHandler) {
    Object& button = Panel(screen, "button", kSpot);
    AddButton(button);
    Panel(button, "badge", {600, 500});
    AddButton(Panel(screen, "other", {800, 500}));

    // The badge has no handler of its own, so its press goes to the button. Releasing on the
    // button's own graphic is still a click, as the handler is the same.
    Drag({600, 500}, kSpot);
    EXPECT_EQ(Heard(), "down up click");
    Drag(kSpot, {800, 500});
    // The `up` goes to the button that was pressed; the one under the release hears nothing.
    EXPECT_EQ(Heard(), "down up");

    Press(kSpot);
    // Losing the focus ends the press without a click.
    engine->SetFocus(false);
    Frames();
    EXPECT_EQ(Heard(), "down up");
}

TEST_F(PointerTest, ADisabledButtonSwallowsThePointer) {
    Object& backdrop = Panel(screen, "backdrop", kSpot);
    AddButton(backdrop);
    Button& button = AddButton(Panel(backdrop, "button", kSpot));
    button.onLookChanged.Bind(Note("look"));

    Press(kSpot);
    EXPECT_TRUE(button.IsPressed());
    button.SetInteractable(false);
    // Disabling lets go at once, without waiting for the release, and the button must not click
    // afterwards.
    EXPECT_FALSE(button.IsPressed());
    Release(kSpot);
    EXPECT_EQ(Heard(), "look down look up");

    Tap(kSpot);
    // The backdrop is both behind the button and its parent, so an event passed on either way
    // would be heard here.
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(router.IsOverInterface());
}

TEST_F(PointerTest, AParentsDragCancelsThePressButAnObjectsOwnDoesNot) {
    Object& list = Panel(screen, "list", kSpot);
    AddDraggable(list);
    Object& card = Panel(list, "card", kSpot);
    AddButton(card);

    // A move of 9 is too short to start a drag and remains a click; the move of 30 below is long
    // enough.
    Drag(kSpot, {509, 500});
    EXPECT_EQ(Heard(), "down up click");
    Drag(kSpot, {530, 500}, 2);
    // The drag goes to the list, a parent of the pressed card, so the card gets its `up` early and
    // no click. Two steps give one `begin` and two `drag`.
    EXPECT_EQ(Heard(), "down up begin drag drag end");

    AddDraggable(card);
    Drag(kSpot, {530, 500}, 1);
    // Now the card takes the drag itself and the list hears nothing. The press survives, and the
    // click comes before the end of the drag.
    EXPECT_EQ(Heard(), "down begin drag up click end");
}

TEST_F(PointerTest, WhatIsSwitchedOffWhileHeldHearsTheEndOnce) {
    Object& card = Panel(screen, "card", kSpot);
    AddButton(card);
    AddDraggable(card);
    Press(kSpot);
    MoveTo({520, 500});
    // Discards the notes of the press and the start of the drag, so that what follows is due to
    // the switching off.
    Heard();

    card.SetActive(false);
    Frames();
    EXPECT_EQ(Heard(), "up cancel");
    card.SetActive(true);
    MoveTo({540, 500});
    Release({540, 500});
    // Switching the card on again while the pointer is still down does not revive the press or the
    // drag.
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObject) {
    const std::pair<Event<> Button::*, std::string> cases[] = {
        {&Button::onDown, "down up"}, {&Button::onUp, "down up"}, {&Button::onClick, "down up click"}};
    // The note is bound before `Destroy`, so it is heard first. A card destroyed in `onDown` still
    // gets its `up` but no click, and one destroyed in `onUp` gets no click either.
    for (const auto& [event, expected] : cases) {
        const Handle<Object> card = Panel(screen, "card", kSpot);
        (AddButton(*card).*event).Bind(*card, &Object::Destroy);
        Tap(kSpot);
        EXPECT_EQ(Heard(), expected);
        EXPECT_FALSE(card);
    }

    Object& card = Panel(screen, "card", kSpot);
    AddDraggable(card).onBegin.Bind([] { Current<Scenes>().Load("Empty"); });
    Drag(kSpot, {800, 500}, 10);
    // The scene is replaced after the first step, so the remaining nine find no handler, and
    // neither `end` nor `cancel` reaches the old card.
    EXPECT_EQ(Heard(), "begin drag");
}

TEST_F(PointerTest, TheCloneOfAHeldButtonIsNotHeld) {
    Object& original = Panel(screen, "button", kSpot);
    AddButton(original);
    Press(kSpot);
    Object& clone = original.Clone(&screen);
    clone.SetPosition({800, 500});
    EXPECT_FALSE(clone.Require<Button>().IsPressed());
    Release(kSpot);
    Tap({800, 500});
    EXPECT_EQ(Heard(), "down up click down up click");
}

TEST_F(PointerTest, AMaskCanPassEventsOn) {
    Object& card = Panel(screen, "card", kSpot);
    AddButton(card);
    AddDraggable(card);
    Object& mask = Panel(screen, "mask", kSpot);
    // Index 0 is the mask itself, index 1 the card beneath it. `SendClick` sends just the click,
    // so the card hears no `down` or `up`.
    mask.Add<Button>().onClick.Bind([&] { PointerRouter::SendClick(router.Raycast(kSpot).at(1)->Owner()); });

    Tap(kSpot);
    PointerRouter::SendBeginDrag(card, {});
    PointerRouter::SendDrag(card, {});
    PointerRouter::SendEndDrag(card, {});
    EXPECT_EQ(Heard(), "click begin drag end");
}

TEST_F(PointerTest, ListsTheControlsAndSaysWhichOneATapReaches) {
    Object& buy = Panel(screen, "buy", kSpot);
    AddButton(buy).SetInteractable(false);
    Object& label = Panel(buy, "label", kSpot);
    Panel(screen, "hidden", kSpot).Add<Button>().Owner().SetActive(false);
    EXPECT_EQ(router.HitAt(kSpot), &label);
    // The hit is the label, but the control is the button above it in the tree, even though that
    // is disabled.
    EXPECT_EQ(router.ControlAt(kSpot), &buy);

    Panel(screen, "cover", kSpot);
    // A plain panel on top blocks the tap, yet `Controls` still lists the covered button. The
    // inactive one is not listed.
    EXPECT_EQ(router.ControlAt(kSpot), nullptr);
    const std::vector<Control> controls = router.Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].rect, Rect::Around(kSpot, {100, 100}));
    EXPECT_FALSE(controls[0].isEnabled);
}

TEST_F(PointerTest, OneToggleOfAGroupIsOn) {
    Object& tabs = screen.AddChild("tabs");
    Build([&] {
        ToggleGroup& group = tabs.Add<ToggleGroup>();
        for (const auto& [name, x] : {std::pair{"a", 300}, {"b", 500}}) {
            Toggle& toggle = Panel(tabs, name, {x, 500}).Add<Toggle>(x == 300);
            toggle.group = group;
            toggle.mark = toggle.Owner().AddChild("mark");
            toggle.onChanged.Bind([this, id = std::string(name)](bool on) { Note(id + (on ? "+" : "-"))(); });
        }
    });
    Object& clone = tabs.Clone(&screen);

    Tap(kSpot);
    Tap(kSpot);
    // The clone lies on top and takes both taps. The second changes nothing, since a tap cannot
    // switch off the toggle that is on in a group.
    EXPECT_EQ(Heard(), "a- b+");
    EXPECT_FALSE(clone.Find("a/mark")->IsActive());
    EXPECT_TRUE(clone.Find("b/mark")->IsActive());
    // The original keeps its state, so the clone's toggles must refer to their own group and
    // marks.
    EXPECT_TRUE(tabs.Find("a")->Require<Toggle>().IsOn());

    Toggle& b = clone.Find("b")->Require<Toggle>();
    b.SetOn(false);
    b.group = nullptr;
    Tap(kSpot);
    Tap(kSpot);
    // `SetOn` may leave the group with none on. Without a group, a tap switches the toggle both
    // ways.
    EXPECT_EQ(Heard(), "b- b+ b-");
}

}  // namespace
}  // namespace brevanta
