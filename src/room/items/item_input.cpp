/*
 * Feeds two sources of pointer events into the same three steps: `Tap`, `BeginDrag` and
 * `FinishDrag`. Collider presses go through `press_`, from a possible tap to a drag or to nothing,
 * while interface events call the steps directly. Both write the pointer to the item's `vTouch`,
 * and the item's `bDrag` pairs each start of a drag with one end.
 */
#include "room/items/item_input.h"

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "room/items/item.h"
#include "room/items/listeners.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

/// In world units. A press that moves less is a tap.
constexpr float kDragThreshold = 0.1f;

Vec2 InWorld(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : Vec2{0, 0};
}

Vec2 PointerInWorld() {
    return InWorld(Current<Input>().Primary().position);
}

bool IsRoomCovered() {
    const auto listener = ItemListener::Instance();
    return (listener && listener->IsReceiptShowing()) || Current<PointerRouter>().IsOverInterface();
}

}  // namespace

// Cover is checked only here, so a press that began in the open goes on when something covers the
// room later.
void ItemInput::OnColliderDown() {
    press_ = IsRoomCovered() ? Press::None : Press::MayBeTap;
    pressedAt_ = PointerInWorld();
}

void ItemInput::OnColliderHeld() {
    const Vec2 pointer = PointerInWorld();
    if (press_ == Press::MayBeTap && glm::distance(pointer, pressedAt_) >= kDragThreshold) {
        const Collider* collider = OwnItem().GetCollider();
        // After a move of 0.05 the press is still a tap. At 0.2 it becomes a drag if the pointer
        // is still on the collider; otherwise it ends as neither.
        press_ = collider && collider->Contains(pointer) ? Press::Dragging : Press::None;
        if (press_ == Press::Dragging) BeginDrag();
    }
    if (press_ == Press::Dragging) OwnItem().vTouch = pointer;
}

void ItemInput::OnColliderUp() {
    // A possible tap is left for `OnColliderClick`. That call clears `press_`, so it must come
    // after this one, or a drag would not be finished.
    if (press_ != Press::Dragging) return;
    press_ = Press::None;
    FinishDrag();
}

void ItemInput::OnColliderClick() {
    if (std::exchange(press_, Press::None) == Press::MayBeTap) Tap();
}

void ItemInput::OnClick(const PointerEvent& /*event*/) {
    Tap();
}

void ItemInput::OnBeginDrag(const PointerEvent& event) {
    if (OwnItem().moveType == MoveType::STILL) return;
    BeginDrag();
    OnDrag(event);
}

void ItemInput::OnDrag(const PointerEvent& event) {
    OwnItem().vTouch = InWorld(event.position);
}

void ItemInput::OnEndDrag(const PointerEvent& /*event*/) {
    FinishDrag();
}

Item& ItemInput::OwnItem() const {
    return Owner().Require<Item>();
}

void ItemInput::Tap() {
    OwnItem().OnTap();
    tutorial::ReportTap(Owner());
}

void ItemInput::BeginDrag() {
    // The flag is set before `StartDrag` runs, and a second begin during a drag does nothing.
    if (!std::exchange(OwnItem().bDrag, true)) OwnItem().StartDrag();
}

void ItemInput::FinishDrag() {
    if (std::exchange(OwnItem().bDrag, false)) OwnItem().EndDrag();
}

}  // namespace brevanta
