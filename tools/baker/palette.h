#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "baker/image.h"

namespace brevanta::baker {

/// Reads "#rrggbb".
std::optional<Color> ParseColor(std::string_view text);

/// The tones of a surface where the light falls on it and where it does not.
Color LitTone(Color base);
Color ShadeTone(Color base);

/// Recolours a drawing through its CSS classes: `wood`, `wood-lit` and `wood-shade` for the material "wood",
/// and the same with `-line` for strokes.
class Palette {
public:
    void SetMaterial(const std::string& name, Color base, Color lit, Color shade);

    [[nodiscard]] bool Colors(const std::string& cssClass) const { return rules_.contains(cssClass); }

    /// Overrides the drawing's own styles.
    [[nodiscard]] std::string StyleSheet() const;

private:
    void SetTone(const std::string& cssClass, Color color);

    std::map<std::string, std::string> rules_;
};

}  // namespace brevanta::baker
