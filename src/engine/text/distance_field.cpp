/*
 * Turns closed outlines into a distance field in two independent parts. Approach finds each texel
 * centre's squared distance to the nearest segment, and Cross notes where the winding number
 * changes, which tells inside from outside. MakeDistanceField runs both over all segments, then
 * joins distance and sign in one sweep.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace brevanta {
namespace {

/// Lowers the squared distances of the texels within reach of a segment.
void Approach(const Font::Segment& segment, glm::ivec2 size, float* squares) {
    // Texels outside this grown box are at least the starting distance away, so the segment could
    // not lower them.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(segment.from, segment.to)) - kFieldOutside, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::max(segment.from, segment.to)) + kFieldOutside + 1, size);
    const Vec2 along = segment.to - segment.from;
    // Divided by the squared length, the dot product below is the fraction of the way along the
    // segment. The segment must have a length.
    const Vec2 toFraction = along / glm::dot(along, along);
    for (int y = first.y; y < end.y; ++y) {
        const float dy = y + 0.5f - segment.from.y;
        float* row = squares + y * size.x;
        for (int x = first.x; x < end.x; ++x) {
            const float dx = x + 0.5f - segment.from.x;
            const float t = Clamp01(dx * toFraction.x + dy * toFraction.y);
            const float offX = dx - t * along.x;
            const float offY = dy - t * along.y;
            const float square = offX * offX + offY * offY;
            row[x] = square < row[x] ? square : row[x];
        }
    }
}

/// Notes, in each row that a segment crosses, how the winding number changes at the next texel.
void Cross(const Font::Segment& segment, glm::ivec2 size, int* changes) {
    const Vec2 along = segment.to - segment.from;
    // The first texel whose centre is at or past a place: 2.5 gives 2, 2.6 gives 3. As the end row
    // is left out, a corner shared by two segments counts once, and a level segment crosses no
    // row, so nothing is divided by zero.
    const auto firstFrom = [](float place) { return static_cast<int>(std::ceil(place - 0.5f)); };
    const int end = std::min(firstFrom(std::max(segment.from.y, segment.to.y)), size.y);
    for (int y = std::max(firstFrom(std::min(segment.from.y, segment.to.y)), 0); y < end; ++y) {
        const int x = firstFrom(segment.from.x + (y + 0.5f - segment.from.y) / along.y * along.x);
        // A crossing beyond either side is kept in its row, so that the row's changes still add up
        // to 0.
        changes[y * size.x + std::clamp(x, 0, size.x - 1)] += along.y > 0 ? 1 : -1;
    }
}

}  // namespace

std::uint8_t FieldValue(float distance) {
    // A distance of 25 gives 0, 10 gives 128 and -5 gives 255.
    return static_cast<std::uint8_t>(Clamp01((kFieldOutside - distance) / kFieldRange) * 255 + 0.5f);
}

std::vector<std::uint8_t> MakeDistanceField(std::span<const Font::Segment> outline, glm::ivec2 size) {
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    std::vector<float> squares(count, kFieldOutside * kFieldOutside);
    std::vector<int> changes(count);
    for (const Font::Segment& segment : outline) {
        Approach(segment, size, squares.data());
        Cross(segment, size, changes.data());
    }

    std::vector<std::uint8_t> field(count);
    // The outlines are closed, so the winding number is back at 0 when a row ends.
    int winding = 0;
    for (std::size_t i = 0; i < count; ++i) {
        winding += changes[i];
        field[i] = FieldValue(std::sqrt(squares[i]) * (winding == 0 ? 1 : -1));
    }
    return field;
}

}  // namespace brevanta
