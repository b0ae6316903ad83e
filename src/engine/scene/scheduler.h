#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace brevanta {

/// Resumes the routines and makes the delayed calls, each in the order in which it was started. Both end with
/// their owner. Components reach it through their own operations.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Runs the routine up to its first wait at once.
    RoutineId Start(const Tracked& owner, Routine routine);
    RoutineId CallAfter(const Tracked& owner, Wait wait, std::function<void()> call);

    /// A routine may stop itself; it then ends at its next wait. Another owner's is left alone, because a
    /// clone starts out with the ids of its original.
    void Stop(const Tracked& owner, RoutineId id);
    /// Leaves the owner's delayed calls alone.
    void StopRoutinesOf(const Tracked& owner);

    [[nodiscard]] bool IsRunning(RoutineId id) const;
    [[nodiscard]] int Count() const;

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Entry;

    RoutineId Launch(const Tracked& owner, Routine routine, bool isDelayedCall);
    void Resume(Entry& entry);
    void ResumeWhere(bool (Scheduler::*isReady)(const Entry&) const);
    [[nodiscard]] bool IsDue(const Entry& entry) const;
    [[nodiscard]] bool AwaitsEndOfFrame(const Entry& entry) const;
    [[nodiscard]] Entry* Find(RoutineId id) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace brevanta
