#include "baker/atlas_settings.h"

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

    void AllowOnly(std::initializer_list<std::string_view> known) const {
        for (const std::string& key : Keys())
            (*this)[key].Require(std::ranges::count(known, key), "unknown key");
    }

    std::string Text() const {
        Require(value.is_string(), "must be a text");
        return value;
    }

    Color AsColor() const {
        const auto color = ParseColor(Text());
        Require(color.has_value(), "must be a colour, as #rrggbb");
        return *color;
    }

    const json& value;
    const Path& file;
    std::string place;
};

json Parse(const Path& file) {
    const std::string text = ReadFile(file);
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        const std::string_view message = error.what();
        throw SourceError(file, LineAt(text, error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

AtlasSource::Entry ReadDerivedSprite(const Setting& sprite, const Path& artFolder) {
    sprite.AllowOnly({"source", "layers"});
    AtlasSource::Entry entry{artFolder / sprite["source"].Text()};
    sprite["source"].Require(std::filesystem::is_regular_file(entry.file), "there is no such drawing");
    if (sprite.value.contains("layers")) {
        const Setting layers = sprite["layers"];
        layers.Require(layers.value.is_array(), "must be a list");
        for (const json& layer : layers.value)
            entry.layers.insert(Setting{layer, layers.file, layers.place}.Text());
    }
    return entry;
}

Palette ReadPalette(const Setting& materials) {
    Palette palette;
    for (const std::string& name : materials.Keys()) {
        const Setting material = materials[name];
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
    root.AllowOnly({"scale", "sprites", "palettes"});

    if (document.contains("scale")) {
        const Setting scale = root["scale"];
        scale.Require(scale.value.is_number() && scale.value > 0, "must be a number above 0");
        atlas.scale = scale.value;
    }
    if (document.contains("sprites")) {
        for (const std::string& name : root["sprites"].Keys()) {
            const Setting sprite = root["sprites"][name];
            sprite.Require(!atlas.entries.contains(name), "the atlas already has a drawing of this name");
            atlas.entries[name] = ReadDerivedSprite(sprite, atlas.folder.parent_path());
        }
    }
    if (document.contains("palettes")) {
        for (const std::string& postfix : root["palettes"].Keys()) {
            atlas.palettes[postfix] = ReadPalette(root["palettes"][postfix]);
        }
    }
}

}  // namespace brevanta::baker
