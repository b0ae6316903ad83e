/*
 * Builds the concrete tweens, each from one function that reads a start value and one that shows
 * the value for a given progress. `ValueTimeline` stores both and is called by the base timeline,
 * which decides when to read and what progress applies. Helpers narrow this down to object
 * placement, single axes, punches and plain fields, and the factories at the end pick the helper
 * and register the result as a `Tween`. The functions capture targets by reference and rely on the
 * timeline to stop calling them once the target is gone.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/fault.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

/// `read()` gives the start value, and `show(start, progress)` sets the value. Neither is called once the
/// target is gone, so they may capture it.
template <class Read, class ShowValue>
class ValueTimeline : public Timeline {
public:
    ValueTimeline(const Tracked& target, float seconds, Read read, ShowValue show)
        : Timeline(target, seconds), read_(std::move(read)), show_(std::move(show)) {}

private:
    void ReadStart() override { start_ = read_(); }
    // Used by a restart after the start value has been read, so the old value returns at once
    // instead of after the delay.
    void ShowStart() override { show_(start_, 0); }
    // The progress is already eased, and with it the loop's direction is settled; the show
    // functions need to know neither.
    void Show(double time) override { show_(start_, Progress(time)); }

    Read read_;
    ShowValue show_;
    std::invoke_result_t<Read> start_{};
};

// Lets the compiler deduce the two lambda types, which callers could not write out.
template <class Read, class ShowValue>
std::shared_ptr<Timeline> Changing(const Tracked& target, float seconds, Read read, ShowValue show) {
    return std::make_shared<ValueTimeline<Read, ShowValue>>(target, seconds, std::move(read),
                                                            std::move(show));
}

/// Exact at both ends.
template <class Value>
Value Between(Value from, Value to, float t) {
    // The formula can miss `to` through rounding: in floats, from 100000000 to 1 the difference
    // rounds to -100000000 and the sum gives 0. The cast turns `t` into the value's own type, so
    // that one formula serves floats, doubles and vectors.
    return t == 1 ? to : from + (to - from) * static_cast<Value>(t);
}

/// A pair of numbers in an object's placement.
struct Property {
    // These are members of `Transform` but are applied to an `Object`, so they rely on `Object`
    // deriving from it.
    Vec2 (Transform::*get)() const;
    void (Transform::*set)(Vec2);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kAnchoredPosition{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Property kScale{&Transform::Scale, &Transform::SetScale};

enum Axis { kX, kY };

/// `path(start, progress)` gives the property's value.
template <class Path>
std::shared_ptr<Timeline> Along(Object& target, Property property, float seconds, Path path) {
    // The target is held by reference, while the property and the path are copied, because both
    // lambdas outlive this call.
    return Changing(
        target, seconds, [&target, property] { return (target.*property.get)(); },
        [&target, property, path](Vec2 from, float t) { (target.*property.set)(path(from, t)); });
}

std::shared_ptr<Timeline> Straight(Object& target, Property property, Vec2 to, float seconds) {
    return Along(target, property, seconds, [to](Vec2 from, float t) { return Between(from, to, t); });
}

/// Leaves the other axis to whatever else moves the object.
std::shared_ptr<Timeline> OnAxis(Object& target, Property property, Axis axis, float to, float seconds) {
    return Along(target, property, seconds, [&target, property, axis, to](Vec2 from, float t) {
        // Read afresh each time, so only the chosen axis is overwritten. `MoveX` and `MoveY` can
        // then run together on one object, where writing back the stored start would undo the
        // other's progress.
        Vec2 value = (target.*property.get)();
        value[axis] = Between(from[axis], to, t);
        return value;
    });
}

/// Half sine waves to alternate sides: the first reaches 1, and each is lower than the last.
float Swing(float t, int swings, float elasticity) {
    // Makes the punch end exactly where it began, since the sine of a rounded multiple of pi is
    // not quite 0. It also cuts off any progress that an ease carries outside 0 to 1.
    if (t <= 0 || t >= 1) return 0;
    const int swing = static_cast<int>(t * swings);
    // Falls in steps, one for each swing, and is squared below. With 4 swings and elasticity 0.5,
    // the middles of the first three (t = 0.125, 0.375 and 0.625) have energy 1, 0.75 and 0.5 and
    // give 1, -0.28125 and 0.25.
    const float energy = 1 - static_cast<float>(swing) / swings;
    const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
    // Odd-numbered swings, counted from 0, are the negative ones, and only they are scaled by the
    // elasticity; at 0 they vanish and the value rests at its start meanwhile.
    return wave * energy * energy * (wave < 0 ? elasticity : 1);
}

std::shared_ptr<Timeline> Punch(Object& target, Property property, Vec2 strength, float seconds, int vibrato,
                                float elasticity) {
    return Along(target, property, seconds, [=](Vec2 from, float t) {
        // At least one swing, because `Swing` divides by the number. The offset is added to the
        // stored start and not to the current value, so it does not build up from frame to frame,
        // but other changes to the same property are overwritten.
        return from + strength * Swing(t, std::max(1, vibrato), elasticity);
    });
}

/// `field` is a member of `target`.
std::shared_ptr<Timeline> OfField(const Tracked& target, float& field, float to, float seconds) {
    // Both lambdas keep a reference to the field itself. The check on `target` protects it only if
    // the field lives as long as the target does.
    return Changing(
        target, seconds, [&field] { return field; },
        [&field, to](float from, float t) { field = Between(from, to, t); });
}

}  // namespace

Tween Tween::Move(Object& target, Vec2 to, float seconds) {
    return Tween(Straight(target, kPosition, to, seconds));
}

Tween Tween::MoveX(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kPosition, kX, to, seconds));
}

Tween Tween::MoveY(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kPosition, kY, to, seconds));
}

Tween Tween::LocalMove(Object& target, Vec2 to, float seconds) {
    return Tween(Straight(target, kLocalPosition, to, seconds));
}

Tween Tween::LocalMoveX(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kLocalPosition, kX, to, seconds));
}

Tween Tween::LocalMoveY(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kLocalPosition, kY, to, seconds));
}

Tween Tween::AnchoredMove(Object& target, Vec2 to, float seconds) {
    return Tween(Straight(target, kAnchoredPosition, to, seconds));
}

Tween Tween::AnchoredMoveX(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kAnchoredPosition, kX, to, seconds));
}

Tween Tween::AnchoredMoveY(Object& target, float to, float seconds) {
    return Tween(OnAxis(target, kAnchoredPosition, kY, to, seconds));
}

Tween Tween::Jump(Object& target, Vec2 to, float height, float seconds) {
    return Tween(Along(target, kPosition, seconds, [to, height](Vec2 from, float t) {
        // 4t(1 - t) is 0 at both ends and 1 in the middle: a height of 100 adds 75 at t = 0.25 and
        // 100 at t = 0.5, and the landing is exactly `to`.
        return Between(from, to, t) + Vec2{0, height * 4 * t * (1 - t)};
    }));
}

Tween Tween::Scale(Object& target, Vec2 to, float seconds) {
    return Tween(Straight(target, kScale, to, seconds));
}

Tween Tween::Rotate(Object& target, float degrees, float seconds) {
    // The angle is treated as a plain number, with no search for the shorter way: from 350 to 10
    // it turns back through 180.
    return Tween(Changing(
        target, seconds, [&target] { return target.Rotation(); },
        [&target, degrees](float from, float t) { target.SetRotation(Between(from, degrees, t)); }));
}

Tween Tween::PunchScale(Object& target, Vec2 strength, float seconds, int vibrato, float elasticity) {
    return Tween(Punch(target, kScale, strength, seconds, vibrato, elasticity));
}

Tween Tween::PunchPosition(Object& target, Vec2 strength, float seconds, int vibrato, float elasticity) {
    // Works on the anchored position, unlike `Move` and `Jump`, which set the world position.
    return Tween(Punch(target, kAnchoredPosition, strength, seconds, vibrato, elasticity));
}

Tween Tween::Fade(Drawable& target, float alpha, float seconds) {
    // Only the alpha is written, so the other channels remain free to change.
    return Tween(OfField(target, target.color.a, alpha, seconds));
}

Tween Tween::Fade(Group& target, float alpha, float seconds) {
    return Tween(OfField(target, target.alpha, alpha, seconds));
}

Tween Tween::Tint(Drawable& target, Color to, float seconds) {
    return Tween(Changing(
        target, seconds, [&target] { return target.color; },
        [&target, to](Color from, float t) { target.color = t == 1 ? to : Mix(from, to, t); }));
}

Tween Tween::Fill(Image& target, float amount, float seconds) {
    return Tween(Changing(
        target, seconds, [&target] { return target.FillAmount(); },
        [&target, amount](float from, float t) { target.SetFillAmount(Between(from, amount, t)); }));
}

Tween Tween::Number(const Tracked& owner, double from, double to, float seconds,
                    std::function<void(double)> set) {
    return Tween(Changing(
        owner, seconds, [from] { return from; },
        [to, set = std::move(set)](double start, float t) {
            // `set` is the caller's code, so it runs under `Guarded` just as the actions do.
            Guarded("a tween's setter", [&] { set(Between(start, to, t)); });
        }));
}

}  // namespace brevanta
