/*
 * Keeps routines and delayed calls in one list and resumes those whose wait is over. A delayed
 * call is itself a small routine, so both take the same path: Launch appends an entry and runs it
 * to its first wait, then ResumeDue and ResumeAtEndOfFrame pick it up. Ending an entry only marks
 * it; the sweep at the end of the frame removes it, so a routine can stop itself while it runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

// The arguments are taken by value because they must live in the coroutine's frame across the
// wait.
Routine DelayedCall(Wait wait, std::function<void()> call) {
    co_yield wait;
    call();
}

}  // namespace

struct Scheduler::Entry {
    [[nodiscard]] bool IsAlive() const { return !hasEnded && owner; }

    RoutineId id;
    Handle<const Tracked> owner;
    Routine routine;
    bool isDelayedCall = false;
    bool hasEnded = false;
    // When the present wait began.
    std::int64_t frame = 0;
    double time = 0;
    double realTime = 0;
};

// Defined here, where Entry is complete, as the list of unique pointers needs.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(const Tracked& owner, Routine routine) {
    return Launch(owner, std::move(routine), false);
}

RoutineId Scheduler::CallAfter(const Tracked& owner, Wait wait, std::function<void()> call) {
    return Launch(owner, DelayedCall(wait, std::move(call)), true);
}

void Scheduler::Stop(const Tracked& owner, RoutineId id) {
    if (Entry* entry = Find(id); entry && entry->owner == &owner) entry->hasEnded = true;
}

void Scheduler::StopRoutinesOf(const Tracked& owner) {
    for (const auto& entry : entries_) {
        if (entry->owner == &owner && !entry->isDelayedCall) entry->hasEnded = true;
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Entry* entry = Find(id);
    return entry && entry->IsAlive();
}

int Scheduler::Count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& entry) { return entry->IsAlive(); }));
}

void Scheduler::ResumeDue() {
    ResumeWhere(&Scheduler::IsDue);
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere(&Scheduler::AwaitsEndOfFrame);
    // The only place where entries are removed, after the pass, so indices hold during it. The
    // order of the rest is kept.
    std::erase_if(entries_, [](const auto& entry) { return !entry->IsAlive(); });
}

RoutineId Scheduler::Launch(const Tracked& owner, Routine routine, bool isDelayedCall) {
    const RoutineId id{++lastId_};
    // The entry is in the list before it runs, so a routine started from within it gets a higher
    // id and a later place. The list thus stays sorted by id, which Find needs.
    Resume(*entries_.emplace_back(new Entry{id, owner, std::move(routine), isDelayedCall}));
    return id;
}

void Scheduler::Resume(Entry& entry) {
    Guarded("a routine", [&] { entry.routine.Resume(); });
    // A routine that threw also counts as done, as the language has it.
    if (entry.routine.IsDone()) entry.hasEnded = true;
    const Clock& clock = Current<Clock>();
    // Noted after the run, because the new wait begins now.
    entry.frame = clock.Frame();
    entry.time = clock.Time();
    entry.realTime = clock.RealTime();
}

void Scheduler::ResumeWhere(bool (Scheduler::*isReady)(const Entry&) const) {
    // By index, and only those that were here at the outset: a routine may start others.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.IsAlive() && (this->*isReady)(entry)) Resume(entry);
    }
}

bool Scheduler::IsDue(const Entry& entry) const {
    const Clock& clock = Current<Clock>();
    // Keeps a wait from ending in the frame it began in. AwaitsEndOfFrame has no such test, so
    // that wait can end in the same frame.
    if (entry.frame == clock.Frame()) return false;
    const Wait& wait = entry.routine.Waiting();
    if (const auto* seconds = std::get_if<Seconds>(&wait)) {
        // A wait of 0.3 begun at time 2 is over from about 2.3 on, give or take the tolerance.
        return clock.Time() - entry.time + Clock::kTolerance >= seconds->count;
    }
    if (const auto* seconds = std::get_if<RealSeconds>(&wait)) {
        return clock.RealTime() - entry.realTime + Clock::kTolerance >= seconds->count;
    }
    // An id no longer in the list counts as ended. If the other ends earlier in this pass, the
    // waiting routine can go on in the same pass.
    if (const auto* other = std::get_if<RoutineId>(&wait)) return !IsRunning(*other);
    return std::holds_alternative<NextFrame>(wait);
}

bool Scheduler::AwaitsEndOfFrame(const Entry& entry) const {
    return std::holds_alternative<EndOfFrame>(entry.routine.Waiting());
}

Scheduler::Entry* Scheduler::Find(RoutineId id) const {
    const auto found =
        std::ranges::lower_bound(entries_, id.value, {}, [](const auto& entry) { return entry->id.value; });
    return found != entries_.end() && (*found)->id == id ? found->get() : nullptr;
}

}  // namespace brevanta
