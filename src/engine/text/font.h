#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {

/// The game's one typeface. Lengths are in ems: fractions of a text's size. A character that it lacks is
/// shown as a question mark.
class Font {
public:
    /// How much further the ink of a bold character reaches, all round.
    static constexpr float kBoldGrowth = 0.012f;

    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        /// Around its ink, from its origin on the baseline; empty for a space.
        Rect box;
    };

    struct Segment {
        Vec2 from;
        Vec2 to;
    };

    /// Throws `AssetError`.
    Font();
    ~Font();

    const Glyph& GlyphOf(char32_t code);
    /// What is added to the advance of `left` when `right` follows it.
    float Kerning(const Glyph& left, const Glyph& right);
    [[nodiscard]] float CapHeight() { return GlyphOf('H').box.max.y; }

    /// The closed outlines of a glyph, in straight pieces.
    std::vector<Segment> Outline(const Glyph& glyph);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brevanta
