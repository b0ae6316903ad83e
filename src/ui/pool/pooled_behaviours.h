#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// Destroys or deactivates its object some time after each enabling.
class AutoDestroy : public Component {
public:
    float timeToDestroy = 0;
    /// Only deactivates, which gives a pooled copy back.
    bool isDeactive = false;

private:
    void OnEnable() override { RestartRoutine(expiry_, Expire()); }
    Routine Expire();

    RoutineId expiry_;
};

/// A projectile that can put itself away.
class Bullet : public Component {
public:
    /// Deactivates the object after two seconds.
    Routine InActiveObject();

    Handle<Object> Original;

private:
    void OnCreate() override { Original = Owner(); }
};

/// Moves its object along a straight line without end.
class MoveToDirection : public Component {
public:
    /// Aims at a point of the world.
    void SetDirection(Vec2 destination);

    Vec2 direction{0, 0};
    /// World units a second.
    int speed = 0;

private:
    void OnUpdate() override;
};

}  // namespace brevanta
