/*
 * Turns doubles into text, with both formatters passing the number through Printable first, so
 * that fmt meets no NaN, infinity or negative zero.
 */
#include "ui/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace brevanta {

double Printable(double number) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The test for zero also takes the sign off a negative one.
    if (std::isnan(number) || number == 0) return 0;
    return std::clamp(number, -kLargest, kLargest);
}

std::string FormatWhole(double number) {
    constexpr int kGroup = 3;
    const double whole = std::round(Printable(number));
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Working from the right keeps the places still to come valid: "1234567" gets a comma at 4,
    // then at 1.
    for (auto at = std::ssize(digits) - kGroup; at > 0; at -= kGroup) digits.insert(at, 1, ',');
    // -0.4 rounds to a negative zero, which is not below 0, and so gives "0".
    return whole < 0 ? '-' + digits : digits;
}

std::string FormatDecimal(double number) {
    return fmt::format("{:.15g}", Printable(number));
}

std::string FillIn(std::string_view text, char mark, std::string_view number) {
    std::string filled;
    for (const char& letter : text) filled += letter == mark ? number : std::string_view(&letter, 1);
    return filled;
}

}  // namespace brevanta
