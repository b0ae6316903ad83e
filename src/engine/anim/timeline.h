#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"

namespace brevanta {

/// What stands behind a `Tween`: its time, its loops and its actions. By itself it only lets time pass.
class Timeline {
public:
    Timeline(const Tracked& target, double seconds);
    virtual ~Timeline() = default;

    [[nodiscard]] bool IsActive() const { return !hasEnded_ && target_; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && !isPaused_; }
    [[nodiscard]] bool IsInSequence() const { return isInSequence_; }
    [[nodiscard]] const Tracked* Target() const { return target_.Get(); }

    void Advance(double seconds) { Seek(elapsed_ + seconds); }
    void Pause();
    void Play() { isPaused_ = false; }
    void Restart();
    void Stop();
    void Complete();

    std::string id;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Tween::Action onUpdate;
    Tween::Action onComplete;
    Tween::Action onStop;

protected:
    /// The eased way from the start value to the end value, at a time within this loop.
    [[nodiscard]] float Progress(double time) const;

private:
    friend class SequenceTimeline;

    virtual void ReadStart() {}
    virtual void ShowStart() {}
    virtual void Show(double /*time*/) {}
    virtual void RewindSteps() {}
    virtual void StopSteps() {}

    [[nodiscard]] double Length() const { return delay + duration_ * loops; }
    /// Whether an action has paused, restarted or ended the timeline since `interruptions_` was `mark`.
    [[nodiscard]] bool IsInterrupted(int mark) const { return interruptions_ != mark || !target_; }
    void Seek(double elapsed);
    /// True when the last loop is over.
    bool ShowLoops();
    void Rewind();
    void MarkEnded();
    void Call(const Tween::Action& action) const;

    Handle<const Tracked> target_;
    double duration_;
    double elapsed_ = 0;
    int loopsDone_ = 0;
    int interruptions_ = 0;
    bool hasReadStart_ = false;
    bool hasEnded_ = false;
    bool isPaused_ = false;
    bool isCompleting_ = false;
    bool isInSequence_ = false;
};

/// A timeline that drives others, each from its own moment.
class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(const Tracked& owner) : Timeline(owner, 0) {}

    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step);

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
        bool isReached = false;
    };

    void Insert(double start, std::shared_ptr<Timeline> step);
    void Show(double time) override;
    void RewindSteps() override;
    void StopSteps() override;

    std::vector<Step> steps_;
};

}  // namespace brevanta
