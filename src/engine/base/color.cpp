/*
 * Reads a colour from a name or from hexadecimal digits and gives nothing for any other text.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

namespace brevanta {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"grey", 0x808080},   {"red", 0xff0000},  {"green", 0x008000},
    {"lime", 0x00ff00},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"blue", 0x0000ff}, {"cyan", 0x00ffff},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    const std::string_view digits = text.substr(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // Both checks are needed: "#" has no number, and "#12x" stops before its end.
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    switch (digits.size()) {
        // One digit counts in fifteenths: "#f80" gives 1, 8/15 and 0.
        case 3: return Color{(value >> 8) / 15.f, (value >> 4 & 0xf) / 15.f, (value & 0xf) / 15.f, 1};
        case 6: return Hex(value);
        // The last two digits are the opacity: "#ff000080" is red at 128/255.
        case 8: return Hex(value >> 8, (value & 0xff) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace brevanta
