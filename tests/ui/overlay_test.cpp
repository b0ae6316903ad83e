/*
 * Drives the overlay that lies above all scenes: the loading cover that hides a change of scene,
 * the panel effects, the children that depend on the scene, and the item popup. Each scene is a
 * button that fills the screen, so a tap that gets through proves that nothing blocks. The overlay
 * outlives the scenes, while loads, taps and moveIns count what happens beneath it.
 */
#include "scenes/overlay.h"

#include <array>
#include <vector>

#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "support/hub_test.h"
#include "ui/kit/kit.h"
#include "ui/overlay/popup.h"
#include "ui/overlay/popup_manager.h"
#include "ui/overlay/ui_by_scene.h"

namespace brevanta {
namespace {

/// Both scenes are one large button.
class OverlayTest : public HubTest {
protected:
    OverlayTest() {
        for (const char* name : {scene::kFactory, scene::kRoom}) {
            Current<Scenes>().Define(name, {[this] {
                                         ++loads;
                                         Object& screen = Object::Create("Screen").Add<Canvas>().Owner();
                                         kit::PlainButton(screen, "Button", kit::Tint::Green,
                                                          {.size = kScreenSize})
                                             .onClick.Bind([this] { ++taps; });
                                     }});
        }
        Build([this] { overlay = AddOverlay(); });
        overlay->loadingCover->onRoomUncovered.Bind([this] { ++moveIns; });
        Current<Scenes>().Load(scene::kFactory);
        Wait(1);
        // The factory's first load is not part of the tests, which count from here.
        loads = 0;
    }

    [[nodiscard]] float Alpha() const { return overlay->loadingCover->image->color.a; }
    static const std::string& Scene() { return Current<Scenes>().ActiveName(); }

    /// Takes two frames.
    bool TapGetsThrough() {
        Tap(kScreenSize / 2.f);
        // The count is reset with every question, so an earlier tap cannot pass for this one.
        return std::exchange(taps, 0) > 0;
    }

    Handle<PopupManager> overlay;
    int loads = 0;
    int taps = 0;
    int moveIns = 0;
};

TEST_F(OverlayTest, ChangesTheSceneUnderTheCoverAndBlocksUntilItHasLifted) {
    ASSERT_TRUE(TapGetsThrough());
    std::string completedIn;
    // A tween of 60 seconds can end within this test only if the change of scene completes it. It
    // must do so while the old scene is still there, since its callback may need it.
    Tween::Scale(Object::Create("Slow"), 2, 60).OnComplete([&] { completedIn = Scene(); });

    overlay->ShowLoadingCover(scene::kRoom);
    EXPECT_FALSE(TapGetsThrough());
    // With the two frames of the tap this makes 39, one short of a full cover.
    Frames(37);
    EXPECT_EQ(Scene(), scene::kFactory);
    Frames();
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(overlay->loadingCover->emblem->alpha, 1);
    EXPECT_EQ(completedIn, scene::kFactory);

    // Lifting takes 40 frames as well: 37 here, two in the tap and the last one below. The new
    // scene is there by now but still blocked.
    Frames(37);
    EXPECT_EQ(Scene(), scene::kRoom);
    EXPECT_FALSE(TapGetsThrough());
    EXPECT_EQ(moveIns, 0);
    Frames();
    EXPECT_EQ(moveIns, 1);
    EXPECT_EQ(overlay->loadingCover->emblem->alpha, 0);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(OverlayTest, BlocksDuringItsDelayAndLoadsOnceWhateverElseIsAsked) {
    // The fade takes 2 seconds and starts after a delay of 4.
    overlay->loadingCover->Show(scene::kRoom, 2, 4);
    Wait(1);
    overlay->ShowLoadingCover(scene::kFactory);
    // Both requests fall into the delay and are ignored, so neither changes the target nor ends
    // the blocking.
    overlay->loadingCover->Hide(scene::kFactory, 0.1f, 0);
    Wait(2.9);
    // After 3.9 seconds the cover is still invisible, yet it must already catch taps, or the
    // player could act in a scene that is about to go.
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(TapGetsThrough());
    Wait(3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scene(), scene::kRoom);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(OverlayTest, AnEarlierFadeOutDoesNotUnblockANewerChange) {
    overlay->ShowLoadingCover(scene::kRoom);
    // The room has been loaded, but its cover is still lifting when the next change begins.
    Wait(1.2);
    overlay->ShowLoadingCover(scene::kFactory);
    // At two frames a tap this watches 76 frames, past the point where the first fade-out would
    // have ended and lifted the block.
    for (int i = 0; i < 38; ++i) ASSERT_FALSE(TapGetsThrough()) << i;
    Wait(0.2);
    EXPECT_EQ(Scene(), scene::kFactory);
    // The room was covered again before it was fully visible, so its uncovering is never reported.
    EXPECT_EQ(moveIns, 0);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(OverlayTest, ALongerFadeOutBesideTheCoversOwnBlocksUntilItHasEnded) {
    overlay->loadingCover->Show(scene::kFactory, 2, 0);
    while (loads == 0) Frames();
    // As the scene's start does after a move to a new map.
    overlay->loadingCover->Hide(scene::kFactory, 2, 0);
    Wait(1);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_FALSE(TapGetsThrough());
    Wait(1.1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(OverlayTest, LiftsOnTheSameUntouchedSceneWhenTheNameIsUnknown) {
    overlay->ShowLoadingCover(scene::kRoom);
    Wait(1.5);
    const Tween idle = Tween::Scale(Object::Create("Idle"), 2, 1).SetLoops(Tween::kEndless);

    overlay->ShowLoadingCover("Nowhere");
    Wait(1.5);
    EXPECT_EQ(log.Count("Nowhere"), 1);
    // Tweens are completed only for a real change of scene. An unknown name must leave them
    // running, as their objects stay.
    EXPECT_TRUE(idle.IsPlaying());
    // This is the count from the first change: lifting again over the same room does not report it
    // a second time.
    EXPECT_EQ(moveIns, 1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(OverlayTest, APanelShownDuringItsOwnHideEndsUpVisible) {
    Object& target = Object::Create("Target");
    const Object& panel = target.AddChild("Panel");
    overlay->HideFx(target);
    Wait(0.3);
    // The hide is half done here. Its ending, which would switch the target off, must not happen
    // after the show.
    overlay->ShowFx(target);
    Wait(0.6);
    EXPECT_TRUE(target.IsActive());
    EXPECT_TRUE(IsNear(panel.Scale(), {1, 1}));

    // A hide that is left alone does switch the target off, so the check above is not passed by an
    // effect that does nothing.
    overlay->HideFx(target);
    Wait(0.6);
    EXPECT_FALSE(target.IsActive());
}

TEST_F(OverlayTest, ATaggedChildIsHiddenInTheScenesOfItsTagAndComesBack) {
    constexpr const char* kMerge = "MergeScene";
    Current<Scenes>().Define(kMerge, {[] {}});
    std::vector<Object*> children;
    for (const char* tag : {UIByScene::kHouseMapOnly, UIByScene::kHouseMapMerge, ""}) {
        Object& child = overlay->Owner().AddChild(tag);
        child.tag = tag;
        child.Add<UIByScene>();
        // The pointers stay valid through the loads below, because the children belong to the
        // overlay and not to a scene.
        children.push_back(&child);
    }
    Frames();

    struct Case {
        const char* scene;
        std::array<bool, 3> shown;
    };
    // The factory comes last on purpose of the order: both tagged children are hidden in the room
    // first, so being shown here means that they came back.
    for (const Case& c : {Case{scene::kRoom, {false, false, true}},
                          {kMerge, {false, true, true}},
                          {scene::kFactory, {true, true, true}}}) {
        Current<Scenes>().Load(c.scene);
        Frames();
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->IsActive(), c.shown[i]) << c.scene << " " << children[i]->tag;
        }
    }
}

TEST_F(OverlayTest, AnItemPopupCanBeDismissedOnlyAfterASecond) {
    const Handle<Object> object = overlay->Owner().AddChild("Popup");
    Popup& popup = object->Add<Popup>();
    popup.itemName = kit::Label(*object, "Name", "Lamp", {});
    popup.deleteBtn = kit::PlainButton(*object, "Delete", kit::Tint::Red, {});
    // The button starts switched off, and it is the popup that switches it on after a second.
    popup.deleteBtn->SetInteractable(false);
    popup.deleteBtn->onClick.Bind(popup, &Popup::DeletePopup);
    Wait(0.9);
    Tap(kScreenSize / 2.f);
    EXPECT_TRUE(object);
    // Together with the first wait this is 1.1 seconds, just past the limit.
    Wait(0.2);
    Tap(kScreenSize / 2.f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace brevanta
