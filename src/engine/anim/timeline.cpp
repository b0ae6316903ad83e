/*
 * Turns elapsed time into loops, eased progress and callbacks. `Advance` and `Complete` both go
 * through `Seek`, which waits out the delay, shows the loops that have passed and then runs the
 * actions. An action may pause, restart or stop the very timeline that runs it, so those changes
 * raise `interruptions_`, and the code compares it with an earlier mark before going on. A
 * sequence is a timeline whose `Show` seeks its steps.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/fault.h"

namespace brevanta {

Timeline::Timeline(const Tracked& target, double seconds)
    : target_(target), duration_(std::max(0.0, seconds)) {}

void Timeline::Pause() {
    // A pause during `Complete` would leave the jump short of the end, and a step takes its time
    // from its sequence, not from its own paused flag.
    if (isCompleting_ || isInSequence_) return;
    isPaused_ = true;
    ++interruptions_;
}

void Timeline::Restart() {
    Rewind();
    if (hasReadStart_) ShowStart();
}

void Timeline::Stop() {
    // Marked before any action runs, so a `Stop` through a handle from within `onStop` finds the
    // tween inactive and does nothing.
    MarkEnded();
    StopSteps();
    Call(onStop);
}

void Timeline::Complete() {
    if (loops == Tween::kEndless) return Stop();
    if (isCompleting_) return;
    isCompleting_ = true;
    Seek(Length());
    isCompleting_ = false;
}

float Timeline::Progress(double time) const {
    // A zero duration takes the second branch, which avoids 0 / 0.
    const float fraction = time < duration_ ? static_cast<float>(time / duration_) : 1;
    const bool isOnWayBack = loop == Loop::BackAndForth && loopsDone_ % 2 == 1;
    return Eased(ease, isOnWayBack ? 1 - fraction : fraction);
}

void Timeline::Seek(double elapsed) {
    elapsed_ = elapsed;
    if (elapsed + Clock::kTolerance < delay) return;
    if (!std::exchange(hasReadStart_, true)) ReadStart();

    const int mark = interruptions_;
    const bool isOver = ShowLoops();
    if (IsInterrupted(mark)) return;
    Call(onUpdate);
    if (!isOver || IsInterrupted(mark)) return;

    MarkEnded();
    Call(onComplete);
    Call(onStop);
}

bool Timeline::ShowLoops() {
    const int mark = interruptions_;
    while (true) {
        // With delay 1, duration 2 and three loops, an elapsed time of 6 gives 5, 3 and then 1:
        // two loops are shown at their end and the third at 1. The maximum absorbs a time that the
        // tolerance let through slightly early.
        const double time = std::max(0.0, elapsed_ - delay - duration_ * loopsDone_);
        const bool isLoopOver = time + Clock::kTolerance >= duration_;
        Show(isLoopOver ? duration_ : time);
        if (!isLoopOver || IsInterrupted(mark)) return false;
        // The last loop is not added to `loopsDone_`, so `Progress` keeps its direction: two
        // passes back and forth end with `loopsDone_` at 1 and a fraction of 0.
        if (loops != Tween::kEndless && loopsDone_ + 1 >= loops) return true;

        ++loopsDone_;
        RewindSteps();
        // Endless loops that take no time would never catch up, so they get one a frame.
        if (loops == Tween::kEndless && duration_ <= Clock::kTolerance) return false;
    }
}

void Timeline::Rewind() {
    elapsed_ = 0;
    loopsDone_ = 0;
    hasEnded_ = false;
    isPaused_ = false;
    ++interruptions_;
    RewindSteps();
}

void Timeline::MarkEnded() {
    hasEnded_ = true;
    ++interruptions_;
}

void Timeline::Call(const Tween::Action& action) const {
    if (action && target_) Guarded("a tween's action", action);
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
    Insert(duration_, std::move(step));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> step) {
    Insert(steps_.empty() ? 0 : steps_.back().start, std::move(step));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> step) {
    if (step->loops == Tween::kEndless || step->isInSequence_ || step.get() == this) {
        throw std::logic_error("A step of a sequence must have an end and belong to no other sequence");
    }
    step->isInSequence_ = true;
    // The length is read only here, so later changes to the step's delay or loops do not move what
    // follows. Appending 1 second, joining 2 seconds and appending again gives starts of 0, 0 and
    // 2.
    duration_ = std::max(duration_, start + step->Length());
    steps_.push_back({start, std::move(step)});
}

void SequenceTimeline::Show(double time) {
    const int mark = interruptions_;
    // By index, because a callback may append.
    for (std::size_t i = 0; i < steps_.size() && !IsInterrupted(mark); ++i) {
        Step& step = steps_[i];
        // Starts never decrease along the list, because `Append` uses the whole duration so far
        // and `Join` repeats the last start. The first step that is still ahead therefore ends the
        // search.
        if (time + Clock::kTolerance < step.start) return;
        step.isReached = true;
        if (step.timeline->IsActive()) step.timeline->Seek(time - step.start);
    }
}

void SequenceTimeline::RewindSteps() {
    for (Step& step : steps_) {
        step.isReached = false;
        step.timeline->Rewind();
    }
}

void SequenceTimeline::StopSteps() {
    for (const Step& step : steps_) {
        // Steps that were not reached are passed over, so their `onStop` does not run.
        if (step.isReached && step.timeline->IsActive()) step.timeline->Stop();
    }
}

}  // namespace brevanta
