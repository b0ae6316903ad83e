/*
 * Turns an image into patches, triangles or a plain rectangle for the painter. Draw first settles
 * the rectangle, then cuts it down by the fill amount, and last chooses by sprite and border how
 * to paint it. A partial radial fill leaves this path early and is built from triangles, without
 * slices.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <array>

#include "engine/gfx/painter.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

/// The four lines that cut a rectangle into nine, both ways at once.
using Cuts = std::array<Vec2, 4>;

// The border is read as left, bottom, right, top.
Cuts CutsOf(const Rect& rect, const Vec4& border) {
    return {rect.min, rect.min + Vec2{border[0], border[1]}, rect.max - Vec2{border[2], border[3]}, rect.max};
}

Rect Cell(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

/// How much the border must shrink to fit. It does so evenly, which keeps round corners round.
float BorderScale(const Vec4& border, Vec2 room) {
    // With borders of 10 on both sides and a room of 15, the scale is 15 / 20 = 0.75. A border of
    // zero is never divided by, as it needs no more than there is.
    const Vec2 needed{border[0] + border[2], border[1] + border[3]};
    return std::min(needed.x > room.x ? room.x / needed.x : 1, needed.y > room.y ? room.y / needed.y : 1);
}

/// The part of `source` that corresponds to the part `part` of `target`.
Rect Corresponding(const Rect& part, const Rect& target, const Rect& source) {
    // If 0 to 50 of a target 100 wide is shown and the source is 20 wide, its right end is 20 +
    // (50 - 100) * 0.2 = 10.
    const Vec2 scale = source.Size() / target.Size();
    return {source.min + (part.min - target.min) * scale, source.max + (part.max - target.max) * scale};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Owner().SetSize(sprite->size);
}

void Image::Draw(Painter& painter) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty()) return;
    // A full radial fill goes on below, and so keeps its slices.
    if (fill == Fill::Radial && fillAmount_ < 1) return DrawSector(painter, rect);

    Rect shown = rect;
    if (fill == Fill::Horizontal) shown.max.x = glm::mix(rect.min.x, rect.max.x, fillAmount_);
    if (fill == Fill::Vertical) shown.max.y = glm::mix(rect.min.y, rect.max.y, fillAmount_);
    if (shown.IsEmpty()) return;

    if (!sprite) {
        painter.FillRect(shown);
    } else if (sprite->border == Vec4{0, 0, 0, 0}) {
        const Rect whole{{0, 0}, sprite->size};
        painter.DrawPatch(*sprite, fill == Fill::None ? whole : Corresponding(shown, rect, whole), shown);
    } else if (painter.Shows(shown)) {
        DrawSlices(painter, shown);
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = Owner().LocalRect();
    if (!sprite || !preserveAspect) return rect;
    // A sprite of 100 by 50 in a square of 100 gives scales of 1 and 2. The smaller one is taken,
    // and the result is laid out with the object's pivot at the origin.
    const Vec2 scale = rect.Size() / sprite->size;
    const Vec2 size = sprite->size * std::min(scale.x, scale.y);
    return {-Owner().Pivot() * size, (1.f - Owner().Pivot()) * size};
}

void Image::DrawSlices(Painter& painter, const Rect& rect) const {
    const Cuts from = CutsOf({{0, 0}, sprite->size}, sprite->border);
    const Cuts to = CutsOf(rect, sprite->border * BorderScale(sprite->border, rect.Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Where the border takes up all the room, the middle cells have no size and are left
            // out.
            const Rect target = Cell(to, column, row);
            if (!target.IsEmpty()) painter.DrawPatch(*sprite, Cell(from, column, row), target);
        }
    }
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
    // Eighths of a turn, because within each the edge of the rectangle is straight.
    constexpr float kEighth = 45;
    // The same fraction serves as position and as texture coordinate, so in an oblong rectangle
    // the angles are stretched along with the picture.
    const auto corner = [&rect](Vec2 point) { return MeshVertex{rect.min + point * rect.Size(), point}; };
    const auto onEdge = [&corner](float degrees) {
        // Dividing by the longer component pushes the direction out to the edge: at 45 degrees
        // both components become 1, which is the upper right corner.
        const Vec2 direction = Rotated({0, 1}, -degrees);
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3 sweeps 108 degrees, in triangles from 0 to 45, 45 to 90 and 90 to 108. Zero
    // draws nothing.
    const float sweep = 360 * fillAmount_;
    for (float from = 0; from < sweep; from += kEighth) {
        painter.DrawTriangle(sprite.get(),
                             {corner({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + kEighth, sweep))});
    }
}

}  // namespace brevanta
