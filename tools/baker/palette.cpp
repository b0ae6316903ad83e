/*
 * Turns the colours of materials into CSS rules that recolour a drawing. SetMaterial stores a fill
 * rule and a line rule for each of three tones, and StyleSheet prints the rules sorted by class
 * name.
 */
#include "baker/palette.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace brevanta::baker {
namespace {

constexpr Color kCream{0xff, 0xf6, 0xe0, 0xff};
constexpr Color kPlum{0x4a, 0x28, 0x48, 0xff};
constexpr double kLitShare = 0.32;
constexpr double kShadeShare = 0.26;

// Moves each channel by the given share and keeps the alpha of `from`. From 0 to 255 at 0.32 gives
// 81.6, rounded to 82.
Color Mix(Color from, Color to, double share) {
    for (auto channel : {&Color::r, &Color::g, &Color::b}) {
        from.*channel = static_cast<std::uint8_t>(std::lround(std::lerp(from.*channel, to.*channel, share)));
    }
    return from;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return Color{byte(16), byte(8), byte(0), 0xff};
}

Color LitTone(Color base) {
    return Mix(base, kCream, kLitShare);
}

Color ShadeTone(Color base) {
    return Mix(base, kPlum, kShadeShare);
}

void Palette::SetMaterial(const std::string& name, Color base, Color lit, Color shade) {
    SetTone(name, base);
    SetTone(name + "-lit", lit);
    SetTone(name + "-shade", shade);
}

void Palette::SetTone(const std::string& cssClass, Color color) {
    const std::string value = fmt::format("#{:02x}{:02x}{:02x} !important", color.r, color.g, color.b);
    // stop-color lets the same class recolour the stops of a gradient. Setting a class again
    // replaces its rule.
    rules_[cssClass] = fmt::format("fill: {0}; stop-color: {0}", value);
    rules_[cssClass + "-line"] = fmt::format("stroke: {}", value);
}

std::string Palette::StyleSheet() const {
    std::string css;
    for (const auto& [cssClass, rule] : rules_) css += fmt::format(".{} {{ {} }}\n", cssClass, rule);
    return css;
}

}  // namespace brevanta::baker
