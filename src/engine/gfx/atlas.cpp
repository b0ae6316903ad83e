/*
 * Turns atlas index files into named sprites and looks these up by path. `Atlases` reads an index
 * on first request and remembers the result; an `Atlas` makes its pages before its sprites, since
 * each sprite points to one. Sprites are handed out as shared references, and their use counts
 * decide which pages `ReleaseUnused` lets go.
 */
#include "engine/gfx/atlas.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "engine/gfx/atlas_page.h"

namespace brevanta {
namespace {

constexpr std::string_view kFolder = "atlases/";
constexpr std::string_view kResourcePrefix = "SpriteAtlas/";

Vec4 ReadFour(const Table& table) {
    const std::vector<Table> list = table.List(4);
    return {list[0].Float(), list[1].Float(), list[2].Float(), list[3].Float()};
}

std::shared_ptr<AtlasPage> ReadPage(const Table& entry) {
    // Both sides must be at least 1, which also keeps `ReadSprite` from dividing by zero when it
    // works out texture coordinates.
    const std::vector<Table> size = entry["size"].List(2);
    return std::make_shared<AtlasPage>(
        std::string(kFolder) + entry["file"].String(),
        glm::ivec2(size[0].IntBetween(1, Bitmap::kLongestSide), size[1].IntBetween(1, Bitmap::kLongestSide)));
}

/// The index measures from the top left, and a sprite from the lower left.
Sprite ReadSprite(const std::string& name, const Table& entry, std::shared_ptr<Texture> page, float scale) {
    // A scale in the entry takes the place of the one for the whole atlas.
    if (const auto ownScale = entry.Find("scale")) scale = ownScale->Float();
    const Vec2 pageSize = page->Size();
    const Vec2 size = entry["size"].Point();
    const Vec2 pivot = entry["pivot"].Point();
    const Vec2 offset = entry["offset"].Point();
    const Vec4 rect = ReadFour(entry["rect"]);
    // The rectangle is in page pixels: at a scale of 0.5, one of 50 by 20 holds content of 100 by
    // 40.
    const Vec2 held = Vec2{rect.z, rect.w} / scale;
    // Turns an offset from the top into one from the bottom: with a height of 100, an offset of 10
    // and a held height of 60, the lower edge is at 30.
    const Vec2 corner{offset.x, size.y - offset.y - held.y};

    // The first `uv` corner belongs to the lower left of the content and so has the larger y. A
    // rectangle of 10, 20, 30, 40 on a page of 100 by 100 gives (0.1, 0.6) and (0.4, 0.2).
    Sprite sprite{.name = name,
                  .texture = std::move(page),
                  .size = size,
                  .pivot = {pivot.x, size.y - pivot.y},
                  .content = {corner, corner + held},
                  .uv = {Vec2{rect.x, rect.y + rect.w} / pageSize, Vec2{rect.x + rect.z, rect.y} / pageSize}};
    if (const auto border = entry.Find("border")) {
        const Vec4 edges = ReadFour(*border);
        // The second and fourth edges change places: 1, 2, 3, 4 becomes 1, 4, 3, 2.
        sprite.border = {edges[0], edges[3], edges[2], edges[1]};
    }
    if (const auto parts = entry.Find("parts")) sprite.parts = parts->ListOf(&Table::String);
    if (const auto opaque = entry.Find("opaque")) sprite.isOpaque = opaque->Bool();
    return sprite;
}

}  // namespace

Atlas::Atlas(const Table& index) : pages_(index["pages"].ListOf(ReadPage)) {
    const float scale = index["scale"].Float();
    const Table sprites = index["sprites"];
    for (const std::string& name : sprites.Keys()) {
        const Table entry = sprites[name];
        // Without pages the range is 0 to -1, so an entry is rejected before it could index an
        // empty list.
        const int page = entry["page"].IntBetween(0, static_cast<int>(pages_.size()) - 1);
        sprites_[name] = std::make_shared<Sprite>(ReadSprite(name, entry, pages_[page], scale));
    }
}

SpriteRef Atlas::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

void Atlas::Prefetch() const {
    for (const auto& page : pages_) page->Prefetch();
}

void Atlas::ReleaseUnused() const {
    std::set<const Texture*> used;
    for (const auto& [name, sprite] : sprites_) {
        // The atlas itself holds one reference, so a higher count means that the sprite is held
        // elsewhere too. One such sprite keeps its whole page.
        if (sprite.use_count() > 1) used.insert(sprite->texture.get());
    }
    for (const auto& page : pages_) {
        if (!used.contains(page.get())) page->Release();
    }
}

const Atlas* Atlases::Find(std::string_view name) {
    auto found = atlases_.find(name);
    if (found == atlases_.end()) {
        const std::string path = fmt::format("{}{}.json", kFolder, name);
        auto atlas = Current<Assets>().Has(path) ? std::make_unique<Atlas>(Table::Load(path)) : nullptr;
        // A missing atlas is stored as null, so its file is looked for once. If loading throws,
        // nothing is stored and the next call tries again.
        found = atlases_.emplace(name, std::move(atlas)).first;
    }
    return found->second.get();
}

const Atlas* Atlases::FindResource(std::string_view path) {
    return path.starts_with(kResourcePrefix) ? Find(path.substr(kResourcePrefix.size())) : nullptr;
}

SpriteRef Atlases::FindSprite(std::string_view path) {
    // Only the first slash divides: `ui/icons/star` asks the atlas `ui` for `icons/star`.
    const std::size_t slash = path.find('/');
    const Atlas* atlas = slash == path.npos ? nullptr : Find(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

void Atlases::Prefetch(std::string_view name) {
    // The index is loaded at once even while prefetching is not yet allowed; only the pages wait.
    const Atlas* atlas = Find(name);
    if (!atlas) return;
    if (mayPrefetch_) {
        atlas->Prefetch();
    } else if (std::ranges::count(awaitingPrefetch_, atlas) == 0) {
        awaitingPrefetch_.push_back(atlas);
    }
}

void Atlases::AllowPrefetching() {
    mayPrefetch_ = true;
    // The waiting list is emptied as it is taken, so a second call does not prefetch the same
    // atlases again.
    for (const Atlas* atlas : std::exchange(awaitingPrefetch_, {})) atlas->Prefetch();
}

void Atlases::ReleaseUnused() {
    for (const auto& [name, atlas] : atlases_) {
        if (atlas) atlas->ReleaseUnused();
    }
}

}  // namespace brevanta
