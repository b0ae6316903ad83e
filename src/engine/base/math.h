#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace brevanta {

// x points right and y up, everywhere. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// The one screen that the game sees, whatever the window's size. Its origin is the lower left corner.
inline constexpr Vec2 kScreenSize{1920, 1080};
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kRadiansPerDegree = 0.017453292f;

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) / 2.f; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    [[nodiscard]] Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    [[nodiscard]] bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    [[nodiscard]] Vec2 Point(Vec2 p) const {
        return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
    }
    /// The upright box around the image of `rect`.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    /// False when the map flattens the plane, as a scale of zero does.
    [[nodiscard]] bool IsInvertible() const;
    /// A map that is not invertible gives one that takes every point to the origin.
    [[nodiscard]] Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
};

/// Not-a-number counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Truncates towards zero and stops at the ends of the range; not-a-number gives 0.
int SaturateToInt(double value);
/// Never infinite, and not-a-number gives 0.
float SaturateToFloat(double value);

Vec2 Rotated(Vec2 v, float degrees);

/// The turn from one direction to another, in (-180, 180].
float SignedAngle(Vec2 from, Vec2 to);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

}  // namespace brevanta
