#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/run.h"

namespace brevanta {

class Drawable;
class Group;
class Image;
class Object;
class Timeline;

enum class Loop {
    Restart,
    /// Every second pass runs backwards, and each pass counts as a loop. Not for sequences.
    BackAndForth,
};

/// A change of one value over time, or a sequence of such changes. It plays as soon as it is made:
///
///     Tween::Scale(panel, 1, 0.5f).SetEase(Ease::OutBack).OnStop([&panel] { panel.SetScale(1); });
///
/// This class is only a handle. It may be copied and kept, and does nothing once its tween has ended.
///
/// The first argument is the tween's target. The tween ends with it and then runs no action, so actions may
/// capture the target; it plays on while the target is merely inactive. The start value is read after the
/// delay, once: loops and `Restart` use it again.
class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int kEndless = -1;

    Tween() = default;

    /// To a world position.
    static Tween Move(Object& target, Vec2 to, float seconds);
    static Tween MoveX(Object& target, float to, float seconds);
    static Tween MoveY(Object& target, float to, float seconds);
    static Tween LocalMove(Object& target, Vec2 to, float seconds);
    static Tween LocalMoveX(Object& target, float to, float seconds);
    static Tween LocalMoveY(Object& target, float to, float seconds);
    static Tween AnchoredMove(Object& target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Object& target, float to, float seconds);
    static Tween AnchoredMoveY(Object& target, float to, float seconds);
    /// To a world position, on an arc whose middle is `height` above the straight way.
    static Tween Jump(Object& target, Vec2 to, float height, float seconds);

    static Tween Scale(Object& target, Vec2 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds) { return Scale(target, {to, to}, seconds); }
    /// Through every angle on the way: from 0 to 360 is a whole turn.
    static Tween Rotate(Object& target, float degrees, float seconds);

    /// Swings out by `strength` and dies down to where it began, in `vibrato` swings to alternate sides.
    /// `elasticity`, from 0 to 1, is how much is left of the swings to the far side.
    static Tween PunchScale(Object& target, Vec2 strength, float seconds, int vibrato, float elasticity);
    static Tween PunchPosition(Object& target, Vec2 strength, float seconds, int vibrato, float elasticity);

    static Tween Fade(Drawable& target, float alpha, float seconds);
    static Tween Fade(Group& target, float alpha, float seconds);
    static Tween Tint(Drawable& target, Color to, float seconds);
    static Tween Fill(Image& target, float amount, float seconds);
    static Tween Number(const Tracked& owner, double from, double to, float seconds,
                        std::function<void(double)> set);

    /// An empty sequence. It takes over the tweens that it is given, so set them up first; `Tweens` no longer
    /// finds them by their own targets or ids.
    static Tween Sequence(const Tracked& owner);
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Before the first loop only.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(std::string id) const;

    /// Each frame after the delay, when the value has been set.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// After `OnComplete`, and also when the tween is stopped.
    Tween OnStop(Action action) const;

    void Pause() const;
    void Play() const;
    /// Plays from the start, delay included, even when paused.
    void Restart() const;
    /// Leaves the value where it is.
    void Stop() const;
    /// Jumps to the end, through the callbacks that a sequence has left. An endless tween is stopped.
    void Complete() const;

    /// It has not ended, though it may be paused.
    [[nodiscard]] bool IsActive() const;
    /// Active and not paused. Waiting out the delay counts.
    [[nodiscard]] bool IsPlaying() const;

private:
    explicit Tween(std::shared_ptr<Timeline> timeline);

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> timeline_;
};

/// All the tweens of the run. A tween that an action starts is not touched by the call that ran the action.
class Tweens {
public:
    /// The target is the very thing that the tween was given: the image of a fade, not its object.
    void Stop(const Tracked& target);
    void Stop(std::string_view id);
    void Restart(const Tracked& target);
    void Restart(std::string_view id);
    [[nodiscard]] bool IsPlaying(const Tracked& target) const;
    [[nodiscard]] bool IsPlaying(std::string_view id) const;

    /// `Tween::Complete` for each, paused ones too.
    void CompleteAll();
    [[nodiscard]] int Count() const;

    /// A step of the engine's frame.
    void Step();

    /// On top of the clock's.
    float timeScale = 1;

private:
    friend class Tween;

    template <class Matches>
    void ForEach(Matches matches, void (Timeline::*operation)());
    template <class Matches>
    [[nodiscard]] bool AnyPlaying(Matches matches) const;

    /// Only `Step` takes any out, so an action can never pull a timeline from under its caller.
    std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace brevanta
