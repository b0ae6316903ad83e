#pragma once

#include <future>
#include <string>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/texture.h"

namespace brevanta {

/// A texture that is read from a baked PNG file whenever the driver needs it.
class AtlasPage : public Texture {
public:
    AtlasPage(std::string path, glm::ivec2 size) : Texture(size, Format::Picture), path_(std::move(path)) {}

    /// Decodes the file in the background, unless that is under way or needless.
    void Prefetch();
    /// Frees the pixels, wherever they are.
    void Release();

    /// Decodes the file anew. The colours are premultiplied.
    [[nodiscard]] Bitmap Read() const;

private:
    void Write(const Writer& write) override;

    std::string path_;
    std::future<Bitmap> prefetched_;
};

}  // namespace brevanta
