/*
 * Maps a fraction of time to a fraction of a motion through a table of curves indexed by `Ease`.
 * The plain curves mostly start slowly, and the templates derive the `Out` and `InOut` forms from
 * them.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace brevanta {
namespace {

using Curve = float (*)(float);

float Linear(float t) {
    return t;
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quadratic(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return Quadratic(t) * Cubic(t);
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Goes below 0 first: t = 0.5 gives 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25.
    constexpr float kFalls = 2.75f;
    float time = t * kFalls;
    if (time < 1) return Quadratic(time);
    time -= 1;
    float span = 1;
    for (; time > span && span > 0.25f; span /= 2) time -= span;
    // Touches 1 at both ends of a bounce. For t = 0.8, time is 2.2, then 1.2, then 0.2 in a span
    // of 0.5, which gives 0.94.
    return 1 - time * (span - time);
}

template <Curve in>
float Out(float t) {
    // The curve turned end for end: Out<Quadratic> at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

template <Curve in>
float InOut(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr NamedCurve kCurves[] = {
    {"Linear", Linear},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quadratic},
    {"OutQuad", Out<Quadratic>},
    {"InOutQuad", InOut<Quadratic>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InQuint", Quint},
    {"OutQuint", Out<Quint>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"OutBounce", Bounce},
};
// Checks the count but not the order, which must be kept by hand.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace brevanta
