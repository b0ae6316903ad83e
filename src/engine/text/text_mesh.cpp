/*
 * Turns the marks of a layout into shapes from the glyph atlas once, then draws them as often as
 * needed in the colours of the moment.
 */
#include "engine/text/text_mesh.h"

#include "engine/base/run.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace brevanta {

TextMesh::TextMesh(const TextLayout& layout, float outlineWidth) : bounds_(layout.bounds) {
    GlyphAtlas& atlas = Current<GlyphAtlas>();
    fills_.reserve(layout.marks.size());
    for (const TextLayout::Mark& mark : layout.marks) {
        const float growth = mark.isBold ? Font::kBoldGrowth * mark.size : 0;
        fills_.push_back({atlas.ShapeOf(mark.code, mark.origin, mark.size, growth), mark.color});
        if (outlineWidth > 0) {
            outlines_.push_back(atlas.ShapeOf(mark.code, mark.origin, mark.size, growth + outlineWidth));
        }
        // An outline is the same glyph grown further, so it reaches farthest where there is one.
        // Draw skips the whole mesh by these bounds, so they must take in ink outside the lines.
        const Rect& outermost = outlines_.empty() ? fills_.back().shape.rect : outlines_.back().rect;
        bounds_ = {glm::min(bounds_.min, outermost.min), glm::max(bounds_.max, outermost.max)};
    }
}

void TextMesh::Draw(Painter& painter, Color color, Color outlineColor) const {
    if (!painter.Shows(bounds_)) return;
    // White keeps the other colours' hues and passes on just the opacity.
    const Color fading = kWhite.WithAlpha(color.a);
    for (const FieldShape& outline : outlines_) painter.DrawShape(outline, outlineColor * fading);
    for (const Fill& fill : fills_) painter.DrawShape(fill.shape, fill.color ? *fill.color * fading : color);
}

}  // namespace brevanta
