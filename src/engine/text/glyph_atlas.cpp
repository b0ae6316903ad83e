/*
 * Packs the distance fields of glyphs into texture pages and says which part of a page to draw for
 * a character. ShapeOf gets its place from PlaceOf, which reserves a cell through GlyphPage::Add
 * at the first request. The field itself is computed in the page's Write, from the cells noted
 * since the last one.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/run.h"
#include "engine/gfx/texture.h"
#include "engine/text/distance_field.h"

namespace brevanta {
namespace {

constexpr glm::ivec2 kPageSize{2048, 1024};
constexpr float kTexelsPerEm = 64;
/// Texels beyond the edge of the ink, over which it fades out when the text is small.
constexpr float kFringe = 3;

}  // namespace

/// A texture that is filled with glyphs, row after row.
class GlyphPage : public Texture {
public:
    GlyphPage() : Texture(kPageSize, Format::DistanceField) {}

    /// Where the glyph's origin comes to lie; nothing when the page is full.
    std::optional<Vec2> Add(const Font::Glyph& glyph) {
        // The cell's lower corner as seen from the glyph's origin, in whole texels, with room for
        // the field to fall to 0. Ink from 0.05 to 0.6 em starts at 3 - 25 = -22 and ends at 39 +
        // 25 = 64, so the cell is 86 wide.
        const glm::ivec2 low = glm::ivec2(glm::floor(glyph.box.min * kTexelsPerEm)) - kFieldOutside;
        const glm::ivec2 size = glm::ivec2(glm::ceil(glyph.box.max * kTexelsPerEm)) + kFieldOutside - low;
        // A new row starts above the tallest cell so far, so rows never overlap.
        if (next_.x + size.x > kPageSize.x) next_ = {0, rowTop_};
        if (next_.y + size.y > kPageSize.y) return std::nullopt;

        const glm::ivec2 corner = next_;
        unwritten_.push_back({glyph, corner, size, -low});
        MarkChanged();
        next_.x += size.x;
        rowTop_ = std::max(rowTop_, corner.y + size.y);
        return Vec2(corner - low);
    }

private:
    struct Cell {
        Font::Glyph glyph;
        glm::ivec2 corner;
        glm::ivec2 size;
        /// Within the cell.
        Vec2 origin;
    };

    void Write(const Writer& write) override {
        // The list is emptied as it is taken, so each cell is written once.
        for (const Cell& cell : std::exchange(unwritten_, {})) {
            std::vector<Font::Segment> outline = Current<Font>().Outline(cell.glyph);
            for (Font::Segment& segment : outline) {
                segment = {cell.origin + segment.from * kTexelsPerEm,
                           cell.origin + segment.to * kTexelsPerEm};
            }
            write(cell.corner, cell.size, MakeDistanceField(outline, cell.size).data());
        }
    }

    glm::ivec2 next_{0, 0};
    int rowTop_ = 0;
    std::vector<Cell> unwritten_;
};

FieldShape GlyphAtlas::ShapeOf(char32_t code, Vec2 origin, float size, float growth) {
    const Place& place = PlaceOf(code);
    // The pixels that one texel of the field covers: 0.5 for a size of 32.
    const float texel = size / kTexelsPerEm;
    // At most 21.5 texels, so that the fringe beyond still lies within the 25 that the cell holds
    // around the ink.
    const float reach = std::min(growth / texel, kFieldOutside - kFringe - 0.5f);
    const Rect texels{place.box.min * kTexelsPerEm - (reach + kFringe),
                      place.box.max * kTexelsPerEm + (reach + kFringe)};
    // The edge is the field's value where the grown ink ends, and the range is the pixels over
    // which the field runs from 0 to 255. Size 32 with a growth of 5 gives a reach of 10 texels,
    // an edge of 128 and a range of 15.
    return {
        .texture = place.page,
        .rect = {origin + texels.min * texel, origin + texels.max * texel},
        .uv = {(place.origin + texels.min) / Vec2(kPageSize), (place.origin + texels.max) / Vec2(kPageSize)},
        .edge = FieldValue(reach),
        .range = kFieldRange * texel};
}

const GlyphAtlas::Place& GlyphAtlas::PlaceOf(char32_t code) {
    const Font::Glyph& glyph = Current<Font>().GlyphOf(code);
    // Found by glyph and not by character, so all characters that the font lacks share the
    // question mark's cell.
    if (const auto found = places_.find(glyph.index); found != places_.end()) return found->second;

    std::optional<Vec2> origin = openPage_ ? openPage_->Add(glyph) : std::nullopt;
    if (!origin) {
        // The full page lives on through the places that point to it.
        openPage_ = std::make_shared<GlyphPage>();
        origin = openPage_->Add(glyph);
    }
    return places_[glyph.index] = {openPage_, origin.value(), glyph.box};
}

}  // namespace brevanta
