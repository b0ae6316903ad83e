#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace brevanta {

/// A smooth, open curve through control points that are given in its object's coordinates.
class Spline : public Component {
public:
    /// It takes at least one point.
    explicit Spline(std::vector<Vec2> localPoints);

    [[nodiscard]] int PointCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] Vec2 LocalPoint(int index) const { return points_.at(index); }
    [[nodiscard]] Vec2 WorldPoint(int index) const;

    /// Along the curve, in the world.
    [[nodiscard]] float Length() const;
    /// The world position this far along the curve; beyond an end, that end.
    [[nodiscard]] Vec2 PositionAt(float distance) const;

private:
    std::vector<Vec2> points_;
    /// The curve as a chain of short straight pieces.
    std::vector<Vec2> chain_;
};

/// Places its object at a distance along a spline.
class SplineCursor : public Component {
public:
    explicit SplineCursor(Spline& spline) : spline_(spline) {}

    void SetDistance(float distance);
    /// From 0 at the start of the curve to 1 at its end.
    [[nodiscard]] float DistanceRatio() const;

private:
    Handle<Spline> spline_;
    float distance_ = 0;
};

}  // namespace brevanta
