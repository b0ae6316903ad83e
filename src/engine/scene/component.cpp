/*
 * Hands what a component asks for to the `World` or the `Scheduler`, passing the component itself
 * so that routines and delayed calls belong to it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace brevanta {

void Component::SetEnabled(bool enabled) {
    if (isEnabled_ == enabled) return;
    isEnabled_ = enabled;
    Current<World>().Reconcile({this});
}

void Component::Remove() {
    Current<World>().Doom(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started, because {} is inactive", owner_->Path());
        return {};
    }
    // Set before `Start`, which runs the routine up to its first wait, so that `StopAllRoutines`
    // works from inside it.
    state_.hasRoutines = true;
    return Current<Scheduler>().Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineId& id, Routine routine) {
    StopRoutine(id);
    id = StartRoutine(std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Current<Scheduler>().Stop(*this, id);
}

void Component::StopAllRoutines() {
    // A component that has started no routine skips the scheduler here; `CallAfter` does not set
    // the flag.
    if (std::exchange(state_.hasRoutines, false)) Current<Scheduler>().StopRoutinesOf(*this);
}

RoutineId Component::CallAfter(Wait wait, std::function<void()> call) {
    return Current<Scheduler>().CallAfter(*this, wait, std::move(call));
}

}  // namespace brevanta
