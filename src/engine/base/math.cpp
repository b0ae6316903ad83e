/*
 * Does the arithmetic behind affine maps, saturating conversions and smooth motion. The cross
 * product serves both as the determinant of a map and as the sine part of a signed angle.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevanta {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // A side of the box is the sum of what both axes add to it: a 2 by 1 rectangle turned by 90
    // degrees gives (0, 2) and (-1, 0), so a box of 1 by 2.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

bool Affine::IsInvertible() const {
    // Zero, subnormal, infinite and not-a-number determinants are all turned down, so `Inverse`
    // never divides by one.
    return std::isnormal(Cross(x, y));
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = Cross(x, y);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Needs its own test, because clamping lets not-a-number through and converting that to `int`
    // is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float SaturateToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).Direction(v);
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), glm::dot(from, to)) / kRadiansPerDegree;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec2 nextOffset = (offset + drift) * decay;
    // The two offsets point in opposite ways once the step has passed the target, so the motion
    // ends there at rest.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {0, 0};
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

}  // namespace brevanta
