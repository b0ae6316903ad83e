/*
 * Parses numbers strictly, and shows text in a label without markup or line breaks, shortened
 * until it fits. Lengths are counted in UTF-16 units, but cuts fall between whole characters.
 */
#include "online/plain_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "engine/scene/object.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"

namespace brevanta {
namespace {

constexpr int kMostShownUnits = 300;
constexpr char32_t kLastSingleUnit = 0xffff;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12a" fails because text is left over. `isfinite` refuses "inf" and "nan", which
    // `from_chars` accepts for a double.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool Fits(Text& label) {
    const Vec2 excess = label.Layout().bounds.Size() - label.Owner().Size();
    return excess.x < 1 && excess.y < 1;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDecimal(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

std::string CutToUtf16Units(std::string_view text, int units) {
    std::vector<StyledChar> kept;
    for (const StyledChar& character : ReadStyledText(text, false)) {
        // With 2 units to spend, "a" leaves 1, and a following character above 0xffff needs 2, so
        // it is left out whole.
        units -= character.code > kLastSingleUnit ? 2 : 1;
        if (units < 0) break;
        kept.push_back(character);
    }
    return PlainText(kept);
}

void ShowPlainText(Text& label, std::string_view text) {
    std::string line = CutToUtf16Units(text, kMostShownUnits);
    // The byte is taken as unsigned, since bytes of non-ASCII letters can be negative as `char`
    // and would become spaces.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    label.style.markup = false;
    label.SetText(line);
    // The byte count is never below the unit count, so it is a large enough start. Each round
    // keeps nine tenths, rounded down: 20, 18, 16 and finally 1 to 0, which leaves just the dots
    // and ends the loop.
    for (int units = static_cast<int>(line.size()); units > 0 && !Fits(label);) {
        units = units * 9 / 10;
        label.SetText(CutToUtf16Units(line, units) + "...");
    }
}

}  // namespace brevanta
