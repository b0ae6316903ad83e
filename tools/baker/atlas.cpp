#include "baker/atlas.h"

#include <bit>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "baker/packer.h"

namespace brevanta::baker {
namespace {

using Json = nlohmann::ordered_json;

/// Sprites are padded by this many texels and start at multiples of it, so that the half-size and
/// quarter-size mipmaps do not mix neighbours either.
constexpr int kPadding = 4;

/// Trimming leaves one clear texel, which keeps the outline of a turned sprite smooth.
constexpr int kTrimMargin = 1;

struct Cutout {
    Image image;
    /// The image's corner in the whole drawing, in texels.
    int x = 0, y = 0;
};

Cutout Cut(const Sprite& sprite) {
    Image image = sprite.drawing->Render(sprite.view, sprite.scale);
    if (sprite.HasBorder()) return {std::move(image)};
    const Rect visible = image.VisibleRect(kTrimMargin);
    return {image.Cropped(visible), visible.x, visible.y};
}

int CellSide(int texels) {
    return (texels + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

/// Sprites share pages only within a group. The game loads a page when it first shows something on it, and
/// seldom shows a cut-out drawing whole, so the wholes are not with their parts. Drawings of different scales
/// share a page, as they are shown together: every page of a batch is read at each of its pixels.
using Group = std::pair<bool, std::string>;

Group GroupOf(const Sprite& sprite) {
    return {sprite.HasParts(), sprite.isApart ? sprite.name.substr(0, sprite.name.find('#')) : ""};
}

/// A software driver compiles its shaders anew for a texture with a side that is a power of two.
int PageSide(int least) {
    return std::has_single_bit(static_cast<unsigned>(least)) ? least + kPadding : least;
}

std::vector<PageLayout> LayOut(const std::vector<Sprite>& sprites, const std::vector<Cutout>& cutouts) {
    std::map<Group, std::vector<Cell>> groups;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Image& image = cutouts[i].image;
        groups[GroupOf(sprites[i])].push_back({i, {0, 0, CellSide(image.width), CellSide(image.height)}});
    }
    std::vector<PageLayout> pages;
    for (const auto& [group, cells] : groups) {
        for (const PageLayout& page : PackPages(cells)) {
            pages.push_back({PageSide(page.width), PageSide(page.height), page.cells});
        }
    }
    return pages;
}

Image Compose(const PageLayout& page, const std::vector<Cutout>& cutouts) {
    Image image(page.width, page.height);
    for (const auto& [sprite, rect] : page.cells) {
        image.PasteWithBleed(cutouts[sprite].image, rect.x + kPadding, rect.y + kPadding, rect);
    }
    return image;
}

Json Number(double value) {
    return value == std::trunc(value) ? Json(std::llround(value)) : Json(value);
}

template <std::size_t Count>
Json Numbers(const std::array<double, Count>& values) {
    Json list;
    for (const double value : values) list.push_back(Number(value));
    return list;
}

Json Describe(const Sprite& sprite, const Cutout& cutout, std::size_t page, Rect cell, double atlasScale) {
    Json entry = {{"page", page},
                  {"rect", {cell.x + kPadding, cell.y + kPadding, cutout.image.width, cutout.image.height}},
                  {"size", Numbers(sprite.drawing->Size())},
                  {"offset", Numbers(Point{cutout.x / sprite.scale, cutout.y / sprite.scale})},
                  {"pivot", Numbers(sprite.pivot)}};
    if (sprite.scale != atlasScale) entry["scale"] = Number(sprite.scale);
    if (sprite.HasBorder()) entry["border"] = Numbers(*sprite.drawing->StretchBorder());
    if (cutout.image.IsOpaque()) entry["opaque"] = true;
    if (sprite.HasParts()) {
        for (const Drawing::Part& part : sprite.drawing->Parts()) entry["parts"].push_back(part.name);
    }
    return entry;
}

}  // namespace

std::vector<Output> BakeAtlas(const AtlasSource& source, Workers& workers) {
    const std::vector<Sprite> sprites = source.LoadSprites();
    std::vector<Cutout> cutouts(sprites.size());
    workers.ForEach(sprites.size(), [&](std::size_t i) { cutouts[i] = Cut(sprites[i]); });
    const std::vector<PageLayout> pages = LayOut(sprites, cutouts);

    Json description = {
        {"scale", Number(source.scale)}, {"pages", Json::array()}, {"sprites", Json::object()}};
    std::vector<Output> outputs;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string file = fmt::format("{}.{}.png", source.name, page);
        outputs.push_back({"atlases/" + file});
        description["pages"].push_back({{"file", file}, {"size", {pages[page].width, pages[page].height}}});
        for (const auto& [i, cell] : pages[page].cells) {
            description["sprites"][sprites[i].name] =
                Describe(sprites[i], cutouts[i], page, cell, source.scale);
        }
    }
    workers.ForEach(pages.size(),
                    [&](std::size_t i) { outputs[i].bytes = Compose(pages[i], cutouts).ToPng(); });
    outputs.push_back({fmt::format("atlases/{}.json", source.name), description.dump() + "\n"});
    return outputs;
}

}  // namespace brevanta::baker
