/*
 * Reads an atlas.json into an AtlasSource and refuses what it does not understand. The text is
 * parsed once, then walked through Setting values that carry their place along, so that a failed
 * check throws a SourceError naming the key. Derived sprites are added before the scale and page
 * patterns are applied, since those patterns are matched against the atlas's entries. Only
 * settings are checked here; whether a drawing has the layers asked for is found out when it is
 * loaded.
 */
#include "baker/atlas_settings.h"

#include <fnmatch.h>

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brevanta::baker {
namespace {

using nlohmann::json;

/// A value in an atlas.json that knows where it stands, so that a complaint can name its key.
struct Setting {
    void Require(bool holds, std::string_view message) const {
        if (!holds)
            throw SourceError(file, fmt::format("{}: {}", place.empty() ? "top level" : place, message));
    }

    // Steps down to a key and extends the place, so "scale" within "sprites" becomes
    // "sprites.scale". The check has to come first, because nlohmann does not allow reading an
    // absent key from a constant value. It also fails for a value that is not an object.
    Setting operator[](const std::string& key) const {
        Require(value.contains(key), fmt::format("\"{}\" is missing", key));
        return {value[key], file, place.empty() ? key : place + "." + key};
    }

    std::vector<std::string> Keys() const {
        Require(value.is_object(), "must be an object");
        std::vector<std::string> keys;
        for (const auto& item : value.items()) keys.push_back(item.key());
        return keys;
    }

    // Looks each key up before judging it, so that the complaint names the unknown key and not the
    // object around it. Keys also makes sure that the value is an object.
    void AllowOnly(std::initializer_list<std::string_view> known) const {
        for (const std::string& key : Keys())
            (*this)[key].Require(std::ranges::count(known, key), "unknown key");
    }

    std::string Text() const {
        Require(value.is_string(), "must be a text");
        return value;
    }

    std::vector<std::string> Texts() const {
        Require(value.is_array(), "must be a list");
        std::vector<std::string> texts;
        // An item keeps the place of its list, so a complaint about one names the list.
        for (const json& item : value) texts.push_back(Setting{item, file, place}.Text());
        return texts;
    }

    double Scale() const {
        // The kind is tested first: nlohmann orders values of different kinds by kind, and a text
        // would pass as greater than 0.
        Require(value.is_number() && value > 0, "must be a number above 0");
        return value;
    }

    Color AsColor() const {
        const auto color = ParseColor(Text());
        Require(color.has_value(), "must be a colour, as #rrggbb");
        return *color;
    }

    // Both references point at what the caller holds, so the parsed document and the path must
    // outlive every Setting taken from them.
    const json& value;
    const Path& file;
    std::string place;
};

json Parse(const Path& file) {
    const std::string text = ReadFile(file);
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // The parser counts bytes from 1, hence the subtraction for an offset. Its message opens
        // with an identifier and a position that end at the first ": "; both are cut off, as the
        // line is given separately.
        const std::string_view message = error.what();
        throw SourceError(file, LineAt(text, error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

AtlasSource::Entry ReadDerivedSprite(const Setting& sprite, const Path& artFolder) {
    sprite.AllowOnly({"source", "layers"});
    // The source is relative to the whole art folder, so a sprite can be derived from a drawing of
    // another atlas.
    AtlasSource::Entry entry{artFolder / sprite["source"].Text()};
    sprite["source"].Require(std::filesystem::is_regular_file(entry.file), "there is no such drawing");
    if (sprite.value.contains("layers")) {
        for (const std::string& layer : sprite["layers"].Texts()) entry.layers.insert(layer);
    }
    return entry;
}

// Matches sprite names against a shell pattern. Without flags, fnmatch lets a star cross slashes,
// so "hero*" also finds "hero/arm". A pattern that finds nothing is an error, blamed on the given
// list. The pointers lead into the map's nodes and hold as long as those entries are not erased.
std::vector<AtlasSource::Entry*> Matching(AtlasSource& atlas, const std::string& pattern,
                                          const Setting& list) {
    std::vector<AtlasSource::Entry*> found;
    for (auto& [name, entry] : atlas.entries) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) found.push_back(&entry);
    }
    list.Require(!found.empty(), fmt::format("no drawing matches \"{}\"", pattern));
    return found;
}

Palette ReadPalette(const Setting& materials) {
    Palette palette;
    for (const std::string& name : materials.Keys()) {
        const Setting material = materials[name];
        // A material is either a single colour or an object with a base and optional tones. For a
        // single colour, contains is false for both tones, so they are derived from the base.
        if (material.value.is_object()) material.AllowOnly({"base", "lit", "shade"});
        const Color base = (material.value.is_object() ? material["base"] : material).AsColor();
        const auto tone = [&](const char* key, Color derived) {
            return material.value.contains(key) ? material[key].AsColor() : derived;
        };
        palette.SetMaterial(name, base, tone("lit", LitTone(base)), tone("shade", ShadeTone(base)));
    }
    return palette;
}

}  // namespace

void ReadAtlasSettings(AtlasSource& atlas) {
    const Path file = atlas.SettingsFile();
    const json document = Parse(file);
    const Setting root{document, file};
    root.AllowOnly({"scale", "scales", "apart", "sprites", "palettes"});

    if (document.contains("scale")) atlas.scale = root["scale"].Scale();
    if (document.contains("sprites")) {
        for (const std::string& name : root["sprites"].Keys()) {
            const Setting sprite = root["sprites"][name];
            // A derived sprite must not replace a drawing found in the folder, nor take its name.
            sprite.Require(!atlas.entries.contains(name), "the atlas already has a drawing of this name");
            atlas.entries[name] = ReadDerivedSprite(sprite, atlas.folder.parent_path());
        }
    }
    if (document.contains("scales")) {
        const Setting scales = root["scales"];
        for (const std::string& pattern : scales.Keys()) {
            // Keys come sorted, not in the order of the file. Where "a*" and "ab*" both match an
            // entry, "ab*" is applied later and its scale stays.
            for (auto* entry : Matching(atlas, pattern, scales)) entry->scale = scales[pattern].Scale();
        }
    }
    if (document.contains("apart")) {
        for (const std::string& pattern : root["apart"].Texts()) {
            for (auto* entry : Matching(atlas, pattern, root["apart"])) entry->isApart = true;
        }
    }
    if (document.contains("palettes")) {
        for (const std::string& postfix : root["palettes"].Keys()) {
            atlas.palettes[postfix] = ReadPalette(root["palettes"][postfix]);
        }
    }
}

}  // namespace brevanta::baker
