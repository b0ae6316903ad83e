#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "baker/drawing.h"
#include "baker/files.h"
#include "baker/palette.h"

namespace brevanta::baker {

/// One picture that an atlas will hold.
struct Sprite {
    std::string name;
    std::shared_ptr<const Drawing> drawing;
    View view;
    Point pivot{};
    /// Texels to a pixel.
    double scale = 1;
    /// Whether its drawing has pages of its own.
    bool isApart = false;

    [[nodiscard]] bool IsPart() const { return !view.part.empty(); }
    [[nodiscard]] bool HasParts() const { return !IsPart() && !drawing->Parts().empty(); }
    [[nodiscard]] bool HasBorder() const { return !IsPart() && drawing->StretchBorder(); }
};

/// What one folder of assets/art asks for: its drawings and its atlas.json. No drawing is opened until
/// LoadSprites is called.
struct AtlasSource {
    struct Entry {
        Path file;
        std::set<std::string> layers;
        /// In place of the atlas's.
        std::optional<double> scale;
        bool isApart = false;
    };

    /// The atlases in the art folder, sorted by name. Throws SourceError.
    static std::vector<AtlasSource> FindAll(const Path& artFolder);

    /// Every file that the atlas depends on.
    [[nodiscard]] std::vector<Path> Inputs() const;

    /// A sprite for each drawing in each palette that colours it, followed by its parts. Throws SourceError.
    [[nodiscard]] std::vector<Sprite> LoadSprites() const;

    [[nodiscard]] Path SettingsFile() const { return folder / "atlas.json"; }

    std::string name;
    Path folder;
    double scale = 1;
    /// By sprite name.
    std::map<std::string, Entry> entries;
    /// By postfix.
    std::map<std::string, Palette> palettes;
};

}  // namespace brevanta::baker
