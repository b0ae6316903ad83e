/*
 * Draws a contact sheet, a grid of sprites with their names underneath. FindSprites picks the
 * sprites by pattern, and DrawContactSheet works out the grid, then renders each picture and label
 * and blends them into one shared image. The blocks of the grid do not overlap, so sprites can be
 * drawn in any order or at the same time.
 */
#include "baker/sheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <fnmatch.h>
#include <pugixml.hpp>

#include "baker/atlas_source.h"
#include "baker/rasterise.h"
#include "baker/workers.h"

namespace brevanta::baker {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 22;
constexpr double kLargestFont = 14;
/// A generous width for a letter, as a share of the font size.
constexpr double kLetterWidth = 0.58;
constexpr double kSheetAspect = 1.6;

// Without flags, `*` also matches a slash within a name.
bool Matches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

/// Keeps the name of the atlas in front of a sprite's only when the sheet mixes atlases.
std::vector<Sprite> FindSprites(const SheetOptions& options) {
    std::vector<Sprite> found;
    std::set<std::string> atlases;
    for (const AtlasSource& atlas : AtlasSource::FindAll(options.assets / "art")) {
        std::vector<std::string> wanted;
        for (const std::string& pattern : options.patterns) {
            // "machines/saw*" is split into the atlas "machines" and the sprites "saw*". "kit" has
            // no slash and takes all sprites of that atlas.
            const std::size_t slash = pattern.find('/');
            if (!Matches(pattern.substr(0, slash), atlas.name)) continue;
            wanted.push_back(slash == std::string::npos ? "*" : pattern.substr(slash + 1));
        }
        if (wanted.empty()) continue;
        for (Sprite& sprite : atlas.LoadSprites()) {
            if (sprite.IsPart() && !options.parts) continue;
            if (std::ranges::none_of(wanted, [&](const auto& each) { return Matches(each, sprite.name); }))
                continue;
            // The prefix is added only after matching, because the patterns are compared with the
            // sprite's bare name.
            sprite.name = atlas.name + "/" + sprite.name;
            found.push_back(std::move(sprite));
            atlases.insert(atlas.name);
        }
    }
    if (atlases.size() == 1) {
        for (Sprite& sprite : found) sprite.name.erase(0, sprite.name.find('/') + 1);
    }
    return found;
}

std::uint8_t Brightness(Color color) {
    // The weights add up to 1, so the result stays within 255: (100, 200, 50) gives 153.
    return static_cast<std::uint8_t>(std::lround(0.299 * color.r + 0.587 * color.g + 0.114 * color.b));
}

Image DrawLabel(const std::string& name, int width, Color background) {
    std::ostringstream escaped;
    // Printing the name through pugixml escapes characters such as an ampersand, which would
    // otherwise break the SVG text.
    pugi::xml_document text;
    text.append_child(pugi::node_pcdata).set_value(name.c_str());
    text.print(escaped, "", pugi::format_raw);

    // Shrinks the font for long names: at a width of 96, 20 letters get about 8.3, while 10
    // letters keep the full 14.
    const double fontSize = std::min(kLargestFont, width / (kLetterWidth * static_cast<double>(name.size())));
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><text x="50%" y="75%" )"
        R"(text-anchor="middle" font-family="Quicksand" font-weight="bold" font-size="{}" fill="{}">{}</text></svg>)",
        width, kLabelHeight, fontSize, Brightness(background) < 128 ? "#fff6e0" : "#4a3327", escaped.str());
    return Rasterise(svg, width, kLabelHeight, 1);
}

}  // namespace

Image DrawContactSheet(const SheetOptions& options) {
    const std::vector<Sprite> sprites = FindSprites(options);
    // Has to come before the grid is worked out, as no sprites would mean no columns and a
    // division by zero.
    if (sprites.empty()) throw SourceError(options.assets / "art", "no sprite matches");

    const int count = static_cast<int>(sprites.size());
    // For 10 sprites this is the root of 16, so 4 columns, and the rounding up below gives 3 rows.
    const int evenColumns = static_cast<int>(std::ceil(std::sqrt(count * kSheetAspect)));
    const int columns = std::min(count, options.columns > 0 ? options.columns : evenColumns);
    const int rows = (count + columns - 1) / columns;
    const int stepX = options.cell + kGap;
    const int stepY = options.cell + kLabelHeight + kGap;
    // Each step includes the gap after a block, and the extra one is the margin at the left and
    // the top.
    Image sheet(kGap + columns * stepX, kGap + rows * stepY, options.background);

    Workers().ForEach(sprites.size(), [&](std::size_t i) {
        const Sprite& sprite = sprites[i];
        // The remainder gives the column and the quotient the row: with 4 columns, sprite 5 is in
        // column 1 of row 1, both counted from 0.
        const int x = kGap + static_cast<int>(i) % columns * stepX;
        const int y = kGap + static_cast<int>(i) / columns * stepY;
        // Shrinks the longer side to the cell but never enlarges, so 200 pixels in a cell of 100
        // get 0.5. The picture therefore fits, as Blend demands.
        const double scale = std::min(1.0, options.cell / std::ranges::max(sprite.drawing->Size()));
        const Image picture = sprite.drawing->Render(sprite.view, scale);
        sheet.Blend(picture, x + (options.cell - picture.width) / 2, y + (options.cell - picture.height) / 2);
        sheet.Blend(DrawLabel(sprite.name, options.cell, options.background), x, y + options.cell);
    });

    if (options.grey) {
        // Done last, so the background and the labels turn grey too. The brightness is worked out
        // before the first channel is overwritten.
        for (Color& texel : sheet.texels) texel.r = texel.g = texel.b = Brightness(texel);
    }
    return sheet;
}

}  // namespace brevanta::baker
