/*
 * Turns the promotion code setting into a list of codes by splitting it at semicolons, then each
 * entry at commas, and parsing the middle field as the amount.
 */
#include "shop/promo_codes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace brevanta {
namespace {

/// Leaves out the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the text and must not outlive it.
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // The last piece has no separator after it: for "a,b" the second step would remove 2 of 1
        // characters without the cap.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::optional<double> ParseAmount(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double amount = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
    // The whole text must be consumed, so "100x" fails; "inf" does parse, hence the finite check.
    if (error != std::errc{} || end != text.end() || !std::isfinite(amount)) return std::nullopt;
    return amount;
}

}  // namespace

std::vector<PromoCode> ParsePromoCodes(std::string_view setting) {
    std::vector<PromoCode> codes;
    for (const std::string_view entry : Split(setting, ';')) {
        const std::vector<std::string_view> fields = Split(entry, ',');
        if (fields.size() != 3) continue;
        if (const std::optional<double> amount = ParseAmount(fields[1])) {
            codes.push_back({std::string(fields[0]), *amount, fields[2] == "GEM", fields[2] == "COIN"});
        }
    }
    return codes;
}

}  // namespace brevanta
