#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// Gives its object the local scale of another.
class ScaleFollow : public Component {
public:
    Handle<Object> transformFollow;

private:
    void OnUpdate() override;
};

/// Keeps its object at a distance in the world from another.
class UIFollowObject : public Component {
public:
    Handle<Object> _object;
    // Read once, at the start.
    float _distanceVerical = 0;
    float _distanceHorizal = 0;

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    Vec2 vectorDir{0, 0};
};

/// Moves its object under the first canvas whenever it is enabled.
class AutoAddCanvas : public Component {
public:
    void AutoAdd();

    /// In the world.
    Vec2 newPosition{0, 0};

private:
    void OnEnable() override { AutoAdd(); }
};

}  // namespace brevanta
