/*
 * Finds the atlases in the art folder and turns each one into a list of sprites. FindAll sorts
 * files into atlases by their first folder and then applies the settings, without opening a
 * drawing. LoadSprites opens the drawings, checks the requested layers and multiplies each drawing
 * by palettes and parts. Sprite names must end up unique, as the atlas description is keyed by
 * them.
 */
#include "baker/atlas_source.h"

#include <algorithm>

#include <fmt/core.h>

#include "baker/atlas_settings.h"

namespace brevanta::baker {
namespace {

namespace fs = std::filesystem;

// Gets one component of a path at a time, so an underscore at any depth sets aside everything
// below it.
bool IsSetAside(const Path& folder) {
    return folder.string().starts_with('_');
}

// Adds the whole and then a copy for each part, named like "hero#arm"; the packer's grouping cuts
// at that "#" to find the drawing again. The whole must not be an element of the list, which may
// move its elements as it grows.
void AddWithParts(std::vector<Sprite>& sprites, const Sprite& whole) {
    sprites.push_back(whole);
    for (const Drawing::Part& part : whole.drawing->Parts()) {
        Sprite& sprite = sprites.emplace_back(whole);
        sprite.name += "#" + part.name;
        sprite.view.part = part.name;
        sprite.pivot = part.pivot;
    }
}

}  // namespace

std::vector<AtlasSource> AtlasSource::FindAll(const Path& artFolder) {
    std::vector<AtlasSource> atlases;
    for (const Path& file : ListFiles(artFolder)) {
        const Path folders = file.lexically_relative(artFolder).parent_path();
        if (folders.empty()) throw SourceError(file, "must be in the folder of an atlas");
        if (std::any_of(folders.begin(), folders.end(), IsSetAside)) continue;

        const std::string name = folders.begin()->string();
        // Compares with the latest atlas only, so the files of one folder have to arrive in a row.
        if (atlases.empty() || atlases.back().name != name) atlases.push_back({name, artFolder / name});
        AtlasSource& atlas = atlases.back();
        if (file.extension() == ".svg") {
            // A drawing at ui/icons/coin.svg becomes "icons/coin" in the atlas "ui", with forward
            // slashes on every platform.
            atlas.entries[file.lexically_relative(atlas.folder).replace_extension().generic_string()] = {
                file};
        } else if (file != atlas.SettingsFile()) {
            throw SourceError(file, "an atlas holds only SVG files and, at its top, an atlas.json");
        }
    }
    // Waits until all files are gathered, because patterns and name checks need an atlas's full
    // set of entries.
    for (AtlasSource& atlas : atlases) {
        if (fs::exists(atlas.SettingsFile())) ReadAtlasSettings(atlas);
    }
    return atlases;
}

std::vector<Path> AtlasSource::Inputs() const {
    std::vector<Path> inputs;
    if (fs::exists(SettingsFile())) inputs.push_back(SettingsFile());
    for (const auto& [spriteName, entry] : entries) inputs.push_back(entry.file);
    return inputs;
}

std::vector<Sprite> AtlasSource::LoadSprites() const {
    std::vector<Sprite> sprites;
    for (const auto& [spriteName, entry] : entries) {
        const auto drawing = std::make_shared<const Drawing>(entry.file);
        for (const std::string& layer : entry.layers) {
            if (drawing->HasLayer(layer)) continue;
            throw SourceError(SettingsFile(), fmt::format("sprites.{}.layers: {} has no layer \"{}\"",
                                                          spriteName, entry.file.filename().string(), layer));
        }

        Sprite sprite{spriteName,   drawing, {entry.layers}, drawing->Pivot(), entry.scale.value_or(scale),
                      entry.isApart};
        const auto colors = [&](const auto& palette) { return drawing->IsColoredBy(palette.second); };
        // A drawing that no palette colours is added once, under its plain name. Otherwise the
        // names carry the postfix, ahead of any "#" and part name.
        if (std::ranges::none_of(palettes, colors)) {
            AddWithParts(sprites, sprite);
            continue;
        }
        for (const auto& [postfix, palette] : palettes) {
            sprite.name = spriteName + postfix;
            sprite.view = {entry.layers, "", palette};
            AddWithParts(sprites, sprite);
        }
    }

    // Postfixes can make names meet: "hero" with the postfix "Red" and a separate drawing
    // "heroRed". The later one would overwrite the other's description.
    std::set<std::string> names;
    for (const Sprite& sprite : sprites) {
        if (names.insert(sprite.name).second) continue;
        throw SourceError(SettingsFile(), fmt::format("palettes: two sprites are named \"{}\"", sprite.name));
    }
    return sprites;
}

}  // namespace brevanta::baker
