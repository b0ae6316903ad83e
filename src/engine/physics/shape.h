#pragma once

#include <vector>

#include "engine/base/math.h"

namespace brevanta {

/// An area of the plane: all that lies within `radius` of a polygon, which need not be convex. One corner and
/// a radius make a circle. Its edge belongs to it.
struct Shape {
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] bool Contains(Vec2 point) const;
    [[nodiscard]] bool Overlaps(const Shape& other) const;

    std::vector<Vec2> corners;
    float radius = 0;
};

}  // namespace brevanta
