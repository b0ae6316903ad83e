/*
 * Carries a press of the primary pointer from down to up, with `pressed_` remembering the handlers
 * that took it. `Route` reads flags that last one frame, so it has to run once for each
 * `Input::BeginFrame`.
 */
#include "engine/physics/collider_presses.h"

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace brevanta {

Object* ColliderPresses::PressableAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    for (const Collider* collider : Current<Physics>().Raycast(*camera, screenPoint)) {
        // A collider without a live handler is passed over and does not block those behind it.
        if (Handlers<ColliderPressHandler>(collider->Owner()).IsLive()) return &collider->Owner();
    }
    return nullptr;
}

void ColliderPresses::Route() {
    const Pointer& pointer = Current<Input>().Primary();
    if (pointer.wentDown) {
        if (const Object* object = PressableAt(pointer.position)) {
            pressed_ = Handlers<ColliderPressHandler>(*object);
            pressed_.Begin(&ColliderPressHandler::OnColliderDown);
        }
    } else if (!pressed_.IsLive() || pointer.wasCancelled) {
        pressed_.Dismiss(&ColliderPressHandler::OnColliderUp);
    } else if (pointer.wentUp) {
        // `Dismiss` empties `pressed_`, so the click needs a copy; its target is looked up before
        // `OnColliderUp` can move or remove anything.
        const Handlers<ColliderPressHandler> released = pressed_;
        const bool isClick = PressableAt(pointer.position) == released.Owner();
        pressed_.Dismiss(&ColliderPressHandler::OnColliderUp);
        if (isClick) released.Tell(&ColliderPressHandler::OnColliderClick);
    } else {
        pressed_.Tell(&ColliderPressHandler::OnColliderHeld);
    }
}

}  // namespace brevanta
