/*
 * Turns pointer movement into a position for the camera and eases the camera there. Each update
 * first settles whether panning is locked, forced or called off, then takes a goal from the drag
 * or from home, and last moves a part of the way. Popups and map buttons reach the one camera
 * through the instance slot, which is filled on creation.
 */
#include "ui/cameras/camera_panning.h"

#include "core/single_instance.h"
#include "engine/input/input.h"
#include "engine/widgets/pointer.h"
#include "ui/overlay/loading_cover.h"

namespace brevanta {
namespace {

/// How many pixels a finger may slip in a tap.
constexpr float kLongestTap = 30;
// Below this distance the position is no longer written.
constexpr float kArrived = 0.00001f;

bool IsDragTakenAt(Vec2 screenPoint) {
    const Object* hit = Current<PointerRouter>().HitAt(screenPoint);
    return hit && (hit->Get<LoadingCover>() || hit->GetInParents<PanningBlocker>() ||
                   Handlers<DragHandler>::Nearest(hit).IsLive());
}

void SetLocked(bool isLocked) {
    if (const Handle<CameraPanning> camera = CameraPanning::INSTANCE()) camera->SetIsLockPanning(isLocked);
}

}  // namespace

Handle<CameraPanning> CameraPanning::INSTANCE() {
    return InstanceSlot<CameraPanning>::OfRun();
}

void CameraPanning::SetIsCanPanning(bool value, Vec2 moveTo) {
    _isCanPanning = value;
    _isCuongChePanning = true;
    camera_Pos_Cache = moveTo;
}

void CameraPanning::ClampCameraPosition() {
    camera_Pos_Cache = glm::clamp(camera_Pos_Cache, _clampCameraPos.min, _clampCameraPos.max);
}

void CameraPanning::OnCreate() {
    _camera_Main = Owner().Require<Camera>();
    InstanceSlot<CameraPanning>::OfRun() = this;
}

void CameraPanning::OnUpdate() {
    if (_ISLOCKPANNING) {
        // Dropping the grab means that a finger still down after unlocking moves nothing until it
        // presses anew.
        isGrabbing_ = false;
        return;
    }
    if (!_isCuongChePanning) _isCanPanning = !IsCalledHome();
    if (_isCanPanning) {
        FollowPointer();
        camera_Pos_Cache = temp;
        ClampCameraPosition();
    } else {
        isGrabbing_ = false;
        // Resetting `temp` too keeps the camera at home once panning is allowed again, until the
        // next drag.
        camera_Pos_Cache = temp = kHome;
    }

    const Vec2 position = Owner().Position();
    if (glm::distance(position, camera_Pos_Cache) > kArrived) {
        // At 0.3, a camera 10 units away has 7 left after one frame and 4.9 after two.
        Owner().SetPosition(glm::mix(position, camera_Pos_Cache, _smoothLerp));
    }
}

bool CameraPanning::IsCalledHome() const {
    return (isTutorialMaskShowing && isTutorialMaskShowing()) || (isBoosterCardHeld && isBoosterCardHeld());
}

void CameraPanning::FollowPointer() {
    const Pointer& pointer = Current<Input>().Primary();
    // A release keeps the grab and the drag flag, so a click that comes with it can still ask
    // `HasDragged`.
    if (!pointer.isHeld) return;
    const Vec2 underPointer = _camera_Main->ScreenToWorld(pointer.position);
    if (pointer.wentDown) {
        isGrabbing_ = !IsDragTakenAt(pointer.position);
        startPointTouch = underPointer;
        pressedAt_ = pointer.position;
        hasDragged_ = false;
    } else if (isGrabbing_) {
        // With the camera at 0, a grab at 3 and the pointer now over 1, the goal is 2; from there
        // the pointer is over 3 again.
        temp = Owner().Position() + startPointTouch - underPointer;
        // Once set it holds for the whole press, even if the finger returns to where it began.
        hasDragged_ |= glm::distance(pointer.position, pressedAt_) > kLongestTap;
    }
}

void LockPanning() {
    SetLocked(true);
}

void UnlockPanning() {
    SetLocked(false);
}

std::function<void()> UnlessMapDragged(std::function<void()> action) {
    return [action = std::move(action)] {
        // Looked up at the click, not when the action is wrapped.
        const Handle<CameraPanning> panner = CameraPanning::INSTANCE();
        if (!panner || !panner->HasDragged()) action();
    };
}

}  // namespace brevanta
