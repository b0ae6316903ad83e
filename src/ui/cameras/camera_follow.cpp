/*
 * Adds up the target's movement in `destination` and eases the object there. An axis that is fixed
 * adds nothing, not even its offset.
 */
#include "ui/cameras/camera_follow.h"

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {

Vec2 CameraFollow::GetTarget() const {
    return target->Position() + Vec2{distaceToTargetX, distaceToTargetY};
}

void CameraFollow::OnStart() {
    // Without the offset, so that the first update counts the offset as movement.
    if (target) tempPosition = target->Position();
}

void CameraFollow::OnUpdate() {
    if (!target) return;
    const Vec2 distanceMove = GetTarget() - tempPosition;
    destination += Vec2{fixX ? 0 : distanceMove.x, fixY ? 0 : distanceMove.y};
    tempPosition = GetTarget();

    const float delta = Current<Clock>().Delta();
    Owner().SetPosition(SmoothDamp(Owner().Position(), destination, velocity, dampTime, delta));
    // The depth travels as the x of a vector whose y stays 0.
    Owner().SetWorldDepth(
        SmoothDamp({Owner().WorldDepth(), 0}, {layerZ, 0}, depthVelocity_, dampTime, delta).x);
}

}  // namespace brevanta
