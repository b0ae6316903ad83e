/*
 * Provides the handles through which callers set up and control tweens, and the list that keeps
 * the tweens alive and advances them. A handle holds only a weak reference; the list owns the
 * timeline until `Step` finds it ended, without a target or taken into a sequence, which then owns
 * it instead. Operations on a handle go through `With`, which skips ended tweens. Those on the
 * list pass over the steps of sequences, since only the sequence may drive them.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/timeline.h"
#include "engine/base/clock.h"

namespace brevanta {
namespace {

SequenceTimeline& AsSequence(Timeline& timeline) {
    auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
    if (!sequence) throw std::logic_error("Only a sequence has steps");
    return *sequence;
}

// The test for what the list still manages. It holds for paused tweens too, so they are kept,
// counted and can be stopped.
bool IsRunning(const Timeline& timeline) {
    return timeline.IsActive() && !timeline.IsInSequence();
}

// Compares addresses, so two targets with equal contents are still told apart. The result refers
// to `target` and must not outlive it.
auto Of(const Tracked& target) {
    return [&target](const Timeline& timeline) { return timeline.Target() == &target; };
}

// An empty id matches nothing; otherwise it would pick out the timelines that were never given
// one.
auto Named(std::string_view id) {
    return [id](const Timeline& timeline) { return !id.empty() && timeline.id == id; };
}

}  // namespace

// Registering here is what makes a tween play without a further call, and what keeps it alive
// after its handles are gone.
Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(timeline) {
    Current<Tweens>().timelines_.push_back(std::move(timeline));
}

template <class Change>
Tween Tween::With(Change change) const {
    // An action that `change` runs may overwrite or destroy this handle.
    const Tween self = *this;
    // The locked pointer keeps the timeline alive until `change` returns, whatever an action does
    // to the handles. On an ended tween `change` is skipped, but the call chain goes on.
    if (const auto timeline = timeline_.lock(); timeline && timeline->IsActive()) change(*timeline);
    return self;
}

Tween Tween::Sequence(const Tracked& owner) {
    return Tween(std::make_shared<SequenceTimeline>(owner));
}

Tween Tween::Append(const Tween& step) const {
    return With([&](Timeline& timeline) {
        // A step that has already ended is left out, and the sequence stays as it was.
        if (step.IsActive()) AsSequence(timeline).Append(step.timeline_.lock());
    });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](Timeline& timeline) {
        if (step.IsActive()) AsSequence(timeline).Join(step.timeline_.lock());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](Timeline& timeline) {
        // This timeline does not pass through the `Tween` constructor, so the list never holds it
        // and the sequence is its only owner. The target can be dereferenced because `With` has
        // just found the timeline active.
        AsSequence(timeline).Append(std::make_shared<Timeline>(*timeline.Target(), seconds));
    });
}

Tween Tween::AppendCallback(Action callback) const {
    return With([&](Timeline& timeline) {
        // A step of no length is over in the very `Seek` that reaches it, so its `onComplete` runs
        // once in each pass of the sequence. If the sequence is stopped earlier, the callback does
        // not run.
        auto instant = std::make_shared<Timeline>(*timeline.Target(), 0);
        instant->onComplete = std::move(callback);
        AsSequence(timeline).Append(std::move(instant));
    });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& timeline) { timeline.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](Timeline& timeline) {
        if (loop == Loop::BackAndForth && dynamic_cast<SequenceTimeline*>(&timeline)) {
            throw std::logic_error("A sequence cannot run backwards");
        }
        // -1 stays endless, while 0 or -5 becomes a single loop.
        timeline.loops = count == kEndless ? count : std::max(1, count);
        timeline.loop = loop;
    });
}

Tween Tween::SetId(std::string id) const {
    return With([&](Timeline& timeline) { timeline.id = std::move(id); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

Tween Tween::OnStop(Action action) const {
    return With([&](Timeline& timeline) { timeline.onStop = std::move(action); });
}

void Tween::Pause() const {
    With(std::mem_fn(&Timeline::Pause));
}

void Tween::Play() const {
    With(std::mem_fn(&Timeline::Play));
}

void Tween::Restart() const {
    With(std::mem_fn(&Timeline::Restart));
}

void Tween::Stop() const {
    With(std::mem_fn(&Timeline::Stop));
}

void Tween::Complete() const {
    With(std::mem_fn(&Timeline::Complete));
}

bool Tween::IsActive() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->IsPlaying();
}

template <class Matches>
void Tweens::ForEach(Matches matches, void (Timeline::*operation)()) {
    // The count is fixed first so that tweens started by an action are left alone. Indexing is
    // needed because such a start may reallocate the list; `timeline` refers to the object behind
    // the pointer, so it stays valid.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        // Tested when its turn comes, so a tween that an earlier action has ended or put into a
        // sequence is skipped.
        if (matches(timeline) && IsRunning(timeline)) (timeline.*operation)();
    }
}

template <class Matches>
bool Tweens::AnyPlaying(Matches matches) const {
    // No callbacks run during this search, so plain iteration is enough here, unlike in `ForEach`.
    return std::ranges::any_of(timelines_, [&](const auto& timeline) {
        return matches(*timeline) && IsRunning(*timeline) && timeline->IsPlaying();
    });
}

void Tweens::Stop(const Tracked& target) {
    ForEach(Of(target), &Timeline::Stop);
}

void Tweens::Stop(std::string_view id) {
    ForEach(Named(id), &Timeline::Stop);
}

void Tweens::Restart(const Tracked& target) {
    ForEach(Of(target), &Timeline::Restart);
}

void Tweens::Restart(std::string_view id) {
    ForEach(Named(id), &Timeline::Restart);
}

bool Tweens::IsPlaying(const Tracked& target) const {
    return AnyPlaying(Of(target));
}

bool Tweens::IsPlaying(std::string_view id) const {
    return AnyPlaying(Named(id));
}

void Tweens::CompleteAll() {
    ForEach([](const Timeline&) { return true; }, &Timeline::Complete);
}

int Tweens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(timelines_, [](const auto& timeline) { return IsRunning(*timeline); }));
}

void Tweens::Step() {
    const double seconds = double{Current<Clock>().Delta()} * timeScale;
    // With no time to add, as when `timeScale` is 0, nothing is advanced and no `onUpdate` runs. A
    // tween started by an action gets its first advance in the next step.
    for (std::size_t i = 0, count = timelines_.size(); seconds > 0 && i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        if (timeline.IsPlaying() && !timeline.IsInSequence()) timeline.Advance(seconds);
    }
    // Removal waits until the loop is over, because erasing shifts the indexes and could destroy a
    // timeline whose action is still running. It also happens while time stands still.
    std::erase_if(timelines_, [](const auto& timeline) { return !IsRunning(*timeline); });
}

}  // namespace brevanta
