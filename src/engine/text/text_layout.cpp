/*
 * Breaks a styled text into lines and places them in a rectangle. LayOutText builds a Typesetter,
 * which measures the characters once, at the style's size. Break cuts them into lines for one
 * size; when they do not fit and the style sets a smaller least size, Shrink calls it again with
 * other sizes. Place reads the lines and the scale that the last Break left, so a Break must come
 * before it.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/run.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace brevanta {
namespace {

/// In ems. The capitals stand in the middle of it, which leaves just the room that descenders need.
constexpr float kLineHeight = 1.2f;
/// Lets a text fit a rectangle that was given the size of its own bounds.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == '\r' || code == '\n';
}

/// Breaks a text into lines. It measures once, at the style's size; a smaller text is the same one scaled.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : style_(style), characters_(ReadStyledText(text, style.markup)) {
        measures_.reserve(characters_.size());
        const Font::Glyph* previous = nullptr;
        for (const StyledChar& character : characters_) {
            const Font::Glyph& glyph = font_.GlyphOf(character.code);
            const float size = character.size > 0 ? character.size : style.size;
            // Kerning needs the next character, so it is filled in afterwards, in the measures of
            // the one before.
            if (previous) measures_.back().kerning = font_.Kerning(*previous, glyph) * measures_.back().size;
            const float growth = character.isBold && glyph.advance > 0 ? 2 * Font::kBoldGrowth : 0;
            measures_.push_back({size, (glyph.advance + growth) * size, 0, !glyph.box.IsEmpty()});
            previous = &glyph;
        }
    }

    /// Breaks the lines for a size, and tells whether they fit with every word whole.
    bool Break(float size, Vec2 room) {
        scale_ = size / style_.size;
        const bool wraps = style_.wrap && room.x > 0;
        // Scales the room and not the measures: at half size, 100 pixels hold 200 of the measured
        // ones.
        const float width = wraps ? (room.x + kSlack) / scale_ : std::numeric_limits<float>::infinity();
        lines_.clear();
        splitsWord_ = false;
        std::size_t begin = 0;
        // Runs once even for an empty text, so that there is a line for the cursor to stand on.
        do {
            lines_.push_back(Measure(begin, EndOfLine(begin, width)));
            begin = lines_.back().end;
        } while (begin < characters_.size());
        if (!characters_.empty() && characters_.back().code == '\n') lines_.push_back(Measure(begin, begin));

        const Vec2 extent = Extent();
        return !splitsWord_ && extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
    }

    [[nodiscard]] TextLayout Place(const Rect& rect) const {
        const Vec2 extent = Extent();
        // A text larger than the rectangle makes the difference negative and sticks out by its
        // alignment, evenly on both sides at 0.5.
        const Vec2 corner = rect.min + (rect.Size() - extent) * style_.alignment;
        TextLayout layout{.bounds = {corner, corner + extent}, .size = style_.size * scale_};
        layout.cursors.reserve(characters_.size() + 1);
        layout.marks.reserve(characters_.size());

        Vec2 cursor{0, layout.bounds.max.y};
        for (const Line& line : lines_) {
            if (!layout.lines.empty()) cursor.y -= layout.lines.back().height * style_.lineSpacing;
            cursor.x = rect.min.x + (rect.Size().x - line.width * scale_) * style_.alignment.x;
            layout.lines.push_back({cursor.y, line.size * scale_ * kLineHeight});
            // The room above the capitals equals the room below the baseline. With a cap height of
            // 0.7 and a size of 100, the baseline lies 95 below the top and the capitals begin 25
            // below it.
            const float baseline = cursor.y - line.size * scale_ * (kLineHeight + font_.CapHeight()) / 2;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                layout.cursors.push_back(cursor);
                if (measures_[i].leavesInk) layout.marks.push_back(MarkOf(i, {cursor.x, baseline}));
                cursor.x += (measures_[i].advance + measures_[i].kerning) * scale_;
            }
        }
        layout.cursors.push_back(cursor);
        return layout;
    }

private:
    struct Measures {
        float size;
        float advance;
        /// With the next character.
        float kerning;
        bool leavesInk;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        /// Without the spaces at which it was broken.
        float width;
        /// Of its largest character.
        float size;
    };

    std::size_t EndOfLine(std::size_t begin, float width) {
        std::size_t wordStart = begin;
        float x = 0;
        for (std::size_t i = begin; i < characters_.size(); ++i) {
            const char32_t code = characters_[i].code;
            if (code == '\n') return i + 1;
            // Spaces may run past the width, and the break comes at the next character that is
            // none. With advances of 10, no kerning and a width of 35, "ab cd" breaks before the
            // c, where 30 + 10 exceeds 35.
            if (IsSpace(code)) {
                wordStart = i + 1;
            } else if (x + measures_[i].advance > width && i > begin) {
                if (wordStart > begin) return wordStart;
                // The word began with the line, so it is cut here. The line keeps at least its
                // first character, however narrow the width, or Break would never end.
                splitsWord_ = true;
                return i;
            }
            x += measures_[i].advance + measures_[i].kerning;
        }
        return characters_.size();
    }

    [[nodiscard]] Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end, 0, 0};
        const bool keepsSpaces = end == characters_.size();
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (keepsSpaces || !IsSpace(characters_[i].code)) line.width = x + measures_[i].advance;
            if (characters_[i].code != '\n') line.size = std::max(line.size, measures_[i].size);
            x += measures_[i].advance + measures_[i].kerning;
        }
        // A line that holds just a line break takes the size of that break, and an empty one the
        // style's, so that neither loses its height.
        if (line.size == 0) line.size = begin < end ? measures_[begin].size : style_.size;
        return line;
    }

    [[nodiscard]] Vec2 Extent() const {
        Vec2 extent{0, 0};
        for (const Line& line : lines_) {
            extent.x = std::max(extent.x, line.width);
            // Spacing counts between lines, not after the last: two lines of size 20 at a spacing
            // of 1.5 take 36 + 24 = 60.
            extent.y += line.size * kLineHeight * (&line == &lines_.back() ? 1 : style_.lineSpacing);
        }
        return extent * scale_;
    }

    [[nodiscard]] TextLayout::Mark MarkOf(std::size_t index, Vec2 origin) const {
        const StyledChar& character = characters_[index];
        const float size = measures_[index].size * scale_;
        if (character.isBold) origin.x += Font::kBoldGrowth * size;
        return {character.code, origin, size, character.isBold, character.color};
    }

    Font& font_ = Current<Font>();
    const TextStyle& style_;
    std::vector<StyledChar> characters_;
    std::vector<Measures> measures_;
    std::vector<Line> lines_;
    float scale_ = 1;
    bool splitsWord_ = false;
};

/// Leaves the typesetter at the largest size that fits, in whole pixels above the least.
void Shrink(Typesetter& typesetter, const TextStyle& style, Vec2 room) {
    // Bisects the offsets from the least size. The full size is known to fail, and offset 0 is
    // taken without a test, so a text may still stick out at the least size. From 20 to 32 it
    // tries 26 first; if 27 is the largest that fits, it goes on with 29, 27 and 28.
    int fitting = 0;
    int tooLarge = SaturateToInt(std::ceil(style.size - style.minSize));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (typesetter.Break(style.minSize + middle, room) ? fitting : tooLarge) = middle;
    }
    // The last try may have been one that failed, and its lines are still in the typesetter.
    typesetter.Break(style.minSize + fitting, room);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect) {
    // Written as a negation so that NaN ends here too. Break divides by this size.
    if (!(style.size > 0)) return {.cursors = {rect.Center()}, .lines = {{rect.Center().y, 0}}};
    Typesetter typesetter(text, style);
    const bool fits = typesetter.Break(style.size, rect.Size());
    if (!fits && style.minSize > 0 && style.minSize < style.size) Shrink(typesetter, style, rect.Size());
    return typesetter.Place(rect);
}

}  // namespace brevanta
