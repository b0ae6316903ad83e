#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace brevanta {

/// A character of a text, with what the tags around it say.
struct StyledChar {
    char32_t code = 0;
    /// In pixels; 0 for the text's own size.
    float size = 0;
    bool isBold = false;
    std::optional<Color> color;
};

/// Reads UTF-8, in which a broken sequence becomes U+FFFD. With `markup`, the tags <color=...>, <size=...>
/// and <b> hold until they are closed or the text ends; all that is no such tag is text.
std::vector<StyledChar> ReadStyledText(std::string_view text, bool markup);

/// The characters alone, as UTF-8.
std::string PlainText(const std::vector<StyledChar>& characters);

}  // namespace brevanta
