/*
 * Draws a line as two triangles for each segment. Neighbouring segments share the two edge points
 * that Mitre finds at their common corner, so they meet without gap or overlap in an ordinary
 * bend. Width and corners are worked out in the units of the points, and only the result is taken
 * to the object's coordinates.
 */
#include "engine/gfx/line_renderer.h"

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

/// A corner is drawn to a point, unless that would reach further than this many half widths.
constexpr float kLongestMitre = 3;

// The points must differ, since a direction of length zero cannot be normalized.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2{from.y - to.y, to.x - from.x});
}

/// From a point of the line to its left edge, in half widths.
Vec2 Mitre(const std::vector<Vec2>& path, std::size_t index, bool isClosed) {
    const std::size_t count = path.size();
    const Vec2 previous = path[(index + count - 1) % count];
    const Vec2 next = path[(index + 1) % count];
    if (!isClosed && index == 0) return LeftOf(path[index], next);
    const Vec2 before = LeftOf(previous, path[index]);
    if (!isClosed && index == count - 1) return before;

    // The mean of two unit normals gets shorter as the bend gets sharper, and dividing by its
    // squared length makes up for that. Normals (0, 1) and (-1, 0) have the mean (-0.5, 0.5) with
    // square 0.5, which gives (-1, 1).
    const Vec2 mean = (before + LeftOf(path[index], next)) / 2.f;
    const float square = glm::dot(mean, mean);
    // The mitre is 1 / length(mean) long. The test also catches a line that turns straight back,
    // where the square is zero.
    return square * kLongestMitre * kLongestMitre < 1 ? before : mean / square;
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    std::vector<Vec2> path = points;
    // Repeated neighbours would leave LeftOf without a direction, and so would a loop that ends on
    // its first point.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (loop && path.size() > 1 && path.front() == path.back()) path.pop_back();
    if (path.size() < 2) return;

    // Two points enclose nothing, so such a loop is drawn as an open line.
    const bool isClosed = loop && path.size() > 2;
    const Affine toLocal = useWorldSpace ? Owner().ToWorld().Inverse() : Affine{};
    const auto edge = [&](std::size_t index, float side) {
        // In a closed line the last segment asks for the point after the last, which wraps to the
        // first.
        const std::size_t at = index % path.size();
        return MeshVertex{toLocal.Point(path[at] + Mitre(path, at, isClosed) * width * (side - 0.5f)),
                          {0, side}};
    };
    for (std::size_t i = 0; i < path.size() - (isClosed ? 0 : 1); ++i) {
        painter.DrawTriangle(nullptr, {edge(i, 0), edge(i + 1, 0), edge(i + 1, 1)});
        painter.DrawTriangle(nullptr, {edge(i, 0), edge(i + 1, 1), edge(i, 1)});
    }
}

}  // namespace brevanta
