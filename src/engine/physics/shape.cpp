/*
 * Measures and tests polygons widened by a radius. Overlap goes from cheap to costly: boxes first,
 * then one corner of each inside the other, then pairs of edges. A circle is a single edge from
 * its corner to itself, so it needs no case of its own.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace brevanta {
namespace {

struct Edge {
    /// Positive to the left of the edge's line, negative to its right.
    [[nodiscard]] float Side(Vec2 point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    [[nodiscard]] float DistanceTo(Vec2 point) const {
        const Vec2 way = to - from;
        // An edge of no length, as in a circle, would divide zero by zero.
        const float share = from == to ? 0 : Clamp01(glm::dot(point - from, way) / glm::dot(way, way));
        return glm::distance(point, from + share * way);
    }

    [[nodiscard]] float DistanceTo(const Edge& other) const {
        // Strict signs catch only a true crossing; edges that just touch give a product of 0 and
        // get their distance from an end below.
        if (Side(other.from) * Side(other.to) < 0 && other.Side(from) * other.Side(to) < 0) return 0;
        return std::min(
            {DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }

    Vec2 from;
    Vec2 to;
};

Edge EdgeOf(const Shape& shape, std::size_t index) {
    return {shape.corners[index], shape.corners[(index + 1) % shape.corners.size()]};
}

}  // namespace

Rect Shape::Bounds() const {
    if (corners.empty()) return {};
    Rect bounds{corners.front(), corners.front()};
    for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return {bounds.min - radius, bounds.max + radius};
}

bool Shape::Contains(Vec2 point) const {
    // A point is inside when a line from it to the right crosses the outline an odd number of times.
    bool isInside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Edge edge = EdgeOf(*this, i);
        if (edge.DistanceTo(point) <= radius) return true;
        const bool endsAbove = edge.to.y > point.y;
        // Counts an edge to the right of the point: from (2, 0) to (2, 2) with point (1, 1),
        // `Side` is 2 and the edge goes up. A corner at exactly the point's height counts as
        // below, which keeps the parity right.
        if ((edge.from.y > point.y) != endsAbove && (edge.Side(point) > 0) == endsAbove) isInside = !isInside;
    }
    return isInside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (corners.empty() || other.corners.empty()) return false;
    const Vec2 shared = Bounds().Intersection(other.Bounds()).Size();
    if (shared.x < 0 || shared.y < 0) return false;
    // Where no edges meet, one outline lies wholly inside the other or wholly outside, so a single
    // corner tells.
    if (Contains(other.corners.front()) || other.Contains(corners.front())) return true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = 0; j < other.corners.size(); ++j) {
            if (EdgeOf(*this, i).DistanceTo(EdgeOf(other, j)) <= radius + other.radius) return true;
        }
    }
    return false;
}

}  // namespace brevanta
