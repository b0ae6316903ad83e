/*
 * Sends the primary pointer's presses, clicks, drags and wheel turns to handlers in the scene, and
 * lists the controls a pointer can use. Route is the step that drives it: Press picks the handlers
 * and keeps them as members, and later calls of Route work on those until Release. event_ lives as
 * long, so each handler sees where the press began.
 */
#include "engine/widgets/pointer.h"

#include <algorithm>
#include <optional>

#include "engine/gfx/canvas.h"
#include "engine/gfx/drawable.h"
#include "engine/input/input.h"
#include "engine/physics/collider_presses.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"

namespace brevanta {
namespace {

bool HasPointerHandler(const Object& object) {
    return Handlers<ClickHandler>(object).IsLive() || Handlers<PressHandler>(object).IsLive() ||
           Handlers<DragHandler>(object).IsLive();
}

std::optional<Control> AsControl(Object& object) {
    const Camera* camera = Camera::Main();
    // Presses on colliders need a camera to be found on the screen. Such an object is listed by
    // its first live collider, even if it has pointer handlers too.
    if (camera && Handlers<ColliderPressHandler>(object).IsLive()) {
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider && collider->IsLive()) {
                return Control{object, camera->WorldToScreen().Bounds(collider->Bounds())};
            }
        }
    }
    if (!HasPointerHandler(object)) return std::nullopt;
    const Button* button = object.Get<Button>();
    // Only a button that is not interactable makes the last value false; other handlers count as
    // ready.
    return Control{object, ScreenRect(object), !button || button->IsInteractable()};
}

void CollectControls(const std::vector<std::unique_ptr<Object>>& objects, std::vector<Control>& controls) {
    for (const auto& object : objects) {
        // An inactive object hides everything below it, so its children are skipped as well.
        if (!object->IsActive()) continue;
        if (std::optional<Control> control = AsControl(*object)) controls.push_back(std::move(*control));
        CollectControls(object->Children(), controls);
    }
}

}  // namespace

std::vector<Graphic*> PointerRouter::Raycast(Vec2 screenPoint) const {
    std::vector<Graphic*> hits = GraphicsAt(screenPoint);
    std::ranges::reverse(hits);
    return hits;
}

bool PointerRouter::IsOverInterface() const {
    return InterfaceAt(Current<Input>().Primary().position) != nullptr;
}

Object* PointerRouter::HitAt(Vec2 screenPoint) const {
    Object* hit = InterfaceAt(screenPoint);
    // The interface lies in front of the colliders, which are asked only when no graphic is hit.
    return hit ? hit : ColliderPresses::PressableAt(screenPoint);
}

Object* PointerRouter::ControlAt(Vec2 screenPoint) const {
    Object* hit = InterfaceAt(screenPoint);
    // A graphic without a handler on it or above it still blocks the colliders, and the result is
    // then null.
    if (!hit) return ColliderPresses::PressableAt(screenPoint);
    while (hit && !HasPointerHandler(*hit)) hit = hit->Parent();
    return hit;
}

std::vector<Control> PointerRouter::Controls() const {
    std::vector<Control> controls;
    CollectControls(Current<World>().Roots(), controls);
    return controls;
}

void PointerRouter::SendClick(const Object& target, const PointerEvent& event) {
    Handlers<ClickHandler>(target).Tell(&ClickHandler::OnClick, event);
}

void PointerRouter::SendBeginDrag(const Object& target, const PointerEvent& event) {
    Handlers<DragHandler>(target).Tell(&DragHandler::OnBeginDrag, event);
}

void PointerRouter::SendDrag(const Object& target, const PointerEvent& event) {
    Handlers<DragHandler>(target).Tell(&DragHandler::OnDrag, event);
}

void PointerRouter::SendEndDrag(const Object& target, const PointerEvent& event) {
    Handlers<DragHandler>(target).Tell(&DragHandler::OnEndDrag, event);
}

void PointerRouter::Route() {
    const Input& input = Current<Input>();
    const Pointer& pointer = input.Primary();
    // The wheel needs no press, so it is dealt with before the return for an idle pointer.
    if (input.Wheel() != 0) {
        Handlers<WheelHandler>::Nearest(InterfaceAt(pointer.position))
            .Tell(&WheelHandler::OnWheel, input.Wheel());
    }
    if (!pointer.isHeld && !pointer.wentUp) return;

    event_.position = pointer.position;
    event_.delta = pointer.delta;
    event_.isCancelled = pointer.wasCancelled;
    if (pointer.wentDown) {
        Press();
        return;
    }
    // Must come before moving and releasing, so that a handler switched off since the last call
    // gets a cancelled ending and not an ordinary one.
    DismissSwitchedOff();
    if (pointer.delta != Vec2{0, 0} && !pointer.wasCancelled) Move();
    if (pointer.wentUp) Release();
}

Object* PointerRouter::InterfaceAt(Vec2 screenPoint) const {
    const std::vector<Graphic*> hits = GraphicsAt(screenPoint);
    return hits.empty() ? nullptr : &hits.back()->Owner();
}

void PointerRouter::Press() {
    Object* hit = InterfaceAt(event_.position);
    event_.pressPosition = event_.position;
    event_.hit = hit;
    // The three may sit on different objects, such as a button inside a list that can be dragged.
    // Click and drag handlers are only remembered here, and hear nothing yet.
    pressed_ = Handlers<PressHandler>::Nearest(hit);
    clickable_ = Handlers<ClickHandler>::Nearest(hit);
    draggable_ = Handlers<DragHandler>::Nearest(hit);
    pressed_.Begin(&PressHandler::OnPressDown, event_);
}

void PointerRouter::Move() {
    // The distance is taken from where the press began, so slow movement adds up over the frames.
    // The call that starts a drag also sends its first OnDrag.
    if (!isDragging_ && draggable_.IsLive() &&
        glm::distance(event_.position, event_.pressPosition) >= kDragThreshold) {
        BeginDrag();
    }
    if (isDragging_) draggable_.Tell(&DragHandler::OnDrag, event_);
}

void PointerRouter::BeginDrag() {
    const Object* dragged = draggable_.Owner();
    // Once the list around a button is dragged, the button loses its click and gets a cancelled
    // OnPressUp. When one object takes both, it keeps its press and may still be clicked on
    // release.
    if (clickable_.Owner() != dragged) clickable_ = {};
    if (pressed_.Owner() != dragged) pressed_.Dismiss(&PressHandler::OnPressUp, Cancellation());
    isDragging_ = true;
    draggable_.Begin(&DragHandler::OnBeginDrag, event_);
}

void PointerRouter::Release() {
    // Asked first, because letting go may move or hide what was pressed.
    const bool isClick =
        !event_.isCancelled && clickable_.IsLive() &&
        clickable_.Owner() == Handlers<ClickHandler>::Nearest(InterfaceAt(event_.position)).Owner();
    // The press ends before the click is told, and the click comes before the end of the drag.
    pressed_.Dismiss(&PressHandler::OnPressUp, event_);
    if (isClick) clickable_.Tell(&ClickHandler::OnClick, event_);
    if (std::exchange(isDragging_, false)) draggable_.Dismiss(&DragHandler::OnEndDrag, event_);
}

void PointerRouter::DismissSwitchedOff() {
    if (!pressed_.IsLive()) pressed_.Dismiss(&PressHandler::OnPressUp, Cancellation());
    // Nothing was begun on the click handler, so there is nothing to end.
    if (!clickable_.IsLive()) clickable_ = {};
    if (!draggable_.IsLive()) {
        if (std::exchange(isDragging_, false)) draggable_.Dismiss(&DragHandler::OnEndDrag, Cancellation());
        draggable_ = {};
    }
}

PointerEvent PointerRouter::Cancellation() const {
    // A copy, so that the handlers still in use do not see the shared event as cancelled.
    PointerEvent event = event_;
    event.isCancelled = true;
    return event;
}

}  // namespace brevanta
