#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// Moves its object smoothly by as much as a target moves, starting from the origin plus an offset.
class CameraFollow : public Component {
public:
    void SetTarget(Handle<Object> newTarget) { target = std::move(newTarget); }
    /// The target's position plus the offset.
    [[nodiscard]] Vec2 GetTarget() const;

    float dampTime = 0.15f;
    Handle<Object> target;
    float distaceToTargetX = 0, distaceToTargetY = 0;
    int layerZ = -10;
    /// Ignores the movement along that axis.
    bool fixX = false, fixY = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 velocity{0, 0};
    Vec2 depthVelocity_{0, 0};
    /// The followed point as it was last seen.
    Vec2 tempPosition{0, 0};
    Vec2 destination{0, 0};
};

}  // namespace brevanta
