#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"

namespace brevanta {

class AtlasPage;
class Table;

/// The sprites that were baked from one folder of drawings.
class Atlas {
public:
    explicit Atlas(const Table& index);

    /// Null when there is none.
    [[nodiscard]] SpriteRef Find(std::string_view name) const;

private:
    friend class Atlases;

    void Prefetch() const;
    void ReleaseUnused() const;

    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
};

/// The run's atlases. Finding a sprite reads only an index; a page is decoded when it is first drawn. An
/// atlas, once found, lasts as long as the run.
class Atlases {
public:
    /// Null when there is none.
    const Atlas* Find(std::string_view name);
    /// By the resource path "SpriteAtlas/<name>"; null when there is none.
    const Atlas* FindResource(std::string_view path);
    /// By the path "atlas/name"; null when there is none.
    SpriteRef FindSprite(std::string_view path);

    /// Decodes the pages of an atlas in the background, so that the frame that first shows them is not late.
    /// Nothing comes of it in a run that shows no frames, or for an atlas that does not exist.
    void Prefetch(std::string_view atlas);
    /// Tells that frames are being shown, which sets the prefetching going.
    void AllowPrefetching();

    /// Frees the pages, prefetched ones too, of which nobody holds a sprite. They come back when needed.
    void ReleaseUnused();

private:
    /// A missing atlas is remembered as null.
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases_;
    std::vector<const Atlas*> awaitingPrefetch_;
    bool mayPrefetch_ = false;
};

}  // namespace brevanta
