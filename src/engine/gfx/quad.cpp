#include "engine/gfx/quad.h"

#include <algorithm>

namespace brevanta {
namespace {

/// A cut adds one corner to a convex shape. The rest of the room is for shapes that rounding has dented.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }

    std::array<Vertex, 12> corners;
    int count = 0;
};

/// Keeps the part in which `inside` is not negative.
template <class Inside>
void Cut(Polygon& polygon, Inside inside) {
    const auto isInside = [&](const Vertex& corner) { return inside(corner) >= 0; };
    if (std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.count, isInside)) return;

    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        if (isInside(from)) kept.Add(from);
        if (isInside(from) == isInside(to)) continue;
        const float t = inside(from) / (inside(from) - inside(to));
        kept.Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.ink});
    }
    polygon = kept;
}

}  // namespace

void AppendClipped(const Quad& quad, Vec2 Vertex::*measure, const Rect& limits, std::vector<Quad>& quads) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        Cut(polygon, [&](const Vertex& corner) { return (corner.*measure)[axis] - limits.min[axis]; });
        Cut(polygon, [&](const Vertex& corner) { return limits.max[axis] - (corner.*measure)[axis]; });
    }
    const auto& corners = polygon.corners;
    for (int i = 1; i + 1 < polygon.count; i += 2) {
        quads.push_back(
            {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

}  // namespace brevanta
