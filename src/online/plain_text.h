#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text that comes from outside the game.
namespace brevanta {

class Text;

// Blanks around the number and a sign are allowed.
[[nodiscard]] std::optional<int> ParseInteger(std::string_view text);
[[nodiscard]] std::optional<double> ParseDecimal(std::string_view text);

/// Empty parts are kept.
[[nodiscard]] std::vector<std::string> SplitAt(std::string_view text, char separator);

/// The whole characters of a UTF-8 text that fit into so many UTF-16 units.
[[nodiscard]] std::string CutToUtf16Units(std::string_view text, int units);

/// Shows `text` as it stands, never as markup, and cut short with "..." when it does not fit the label.
void ShowPlainText(Text& label, std::string_view text);

}  // namespace brevanta
