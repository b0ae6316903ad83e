#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace brevanta {

struct TextStyle {
    /// In pixels.
    float size = 32;
    /// Where the text stands in its rectangle: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// When above 0, a text that would leave its rectangle is made smaller, down to this size.
    float minSize = 0;
    float lineSpacing = 1;
    /// Reads the tags color, b and size; otherwise they are shown as they are.
    bool markup = true;
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text as it is laid out, in its object's coordinates.
struct TextLayout {
    struct Line {
        float top;
        float height;
    };

    /// A character that leaves ink.
    struct Mark {
        char32_t code;
        /// On the baseline.
        Vec2 origin;
        float size;
        bool isBold;
        /// From a tag.
        std::optional<Color> color;
    };

    /// Where the cursor stands before each shown character, at the top of its line, and then after the last.
    std::vector<Vec2> cursors;
    std::vector<Line> lines;
    std::vector<Mark> marks;
    /// Around all the lines.
    Rect bounds;
    /// The size that was used, after shrinking.
    float size = 0;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect);

}  // namespace brevanta
