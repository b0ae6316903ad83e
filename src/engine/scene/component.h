#pragma once

#include <bitset>
#include <functional>
#include <memory>

#include "engine/base/handle.h"
#include "engine/base/run.h"
#include "engine/scene/routine.h"

namespace brevanta {

class Object;

/// One behaviour of a scene object. The engine makes the calls at the foot of this class; a component
/// overrides those it needs. Cloning an object copies its components, so keep references to others in
/// handles.
class Component : public Tracked {
public:
    [[nodiscard]] Object& Owner() const { return *owner_; }

    /// The component's own switch.
    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not about to be destroyed.
    [[nodiscard]] bool IsLive() const { return state_.isLive && !state_.isDoomed; }

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait at once. It ends when the object is deactivated, and does not
    /// start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    /// Stops the routine that `id` names, if any, and makes `id` name the new one.
    void RestartRoutine(RoutineId& id, Routine routine);
    /// Also cancels a delayed call.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Unlike a routine, a delayed call is made also while the object is inactive.
    RoutineId CallAfter(Wait wait, std::function<void()> call);

protected:
    Component() = default;
    Component(const Component& original) : Tracked(original), isEnabled_(original.isEnabled_) {}

private:
    friend class Object;
    friend class World;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    /// Once, when the object is first active. All that come to life together are created before any is
    /// enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is live.
    virtual void OnStart() {}
    // A component that leaves one of these three alone is called once and then costs nothing.
    virtual void OnFixedUpdate() { state_.ignores.set(kFixedUpdate); }
    virtual void OnUpdate() { state_.ignores.set(kUpdate); }
    virtual void OnLateUpdate() { state_.ignores.set(kLateUpdate); }
    virtual void OnDisable() {}
    /// Only for a component that was created. Handles to all that go with it still hold.
    virtual void OnDestroy() {}
    /// The objects that are kept across scene loads hear of focus and quitting last.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    struct State {
        bool isCreated = false;
        bool isLive = false;
        bool isStarted = false;
        bool isDoomed = false;
        bool hasRoutines = false;
        std::bitset<kPhaseCount> ignores;
        std::bitset<kPhaseCount> listed;
    };

    Object* owner_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool isEnabled_ = true;
    State state_;
};

}  // namespace brevanta
