#pragma once

#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace brevanta {

/// What a label shows for `number`: 0 for not-a-number, and the largest finite number for an infinity.
double Printable(double number);

/// The format "N0": rounded to a whole number, halves away from zero, in groups of three: "-1,501".
std::string FormatWhole(double number);

/// General decimal text: up to 15 significant digits and no trailing zeros, "3" or "2.5".
std::string FormatDecimal(double number);

/// `text` with `number` in place of every `mark`.
std::string FillIn(std::string_view text, char mark, std::string_view number);

}  // namespace brevanta
