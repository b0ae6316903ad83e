/*
 * Finds baked sprites in the atlases, makes sprites from bitmaps, and copies a baked sprite's
 * pixels back out of its page. Textures get premultiplied colours, and reading back undoes that.
 */
#include "engine/gfx/sprite.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/texture.h"

namespace brevanta {
namespace {

class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap picture)
        : Texture({picture.Width(), picture.Height()}, Format::Picture), picture_(std::move(picture)) {}

private:
    void Write(const Writer& write) override {
        // The pixels are moved out so that their memory is freed after the upload; a second call
        // would find an empty bitmap.
        Bitmap picture = std::exchange(picture_, {});
        picture.Premultiply();
        write({0, 0}, Size(), picture.Bytes());
    }

    Bitmap picture_;
};

}  // namespace

SpriteRef LoadSprite(std::string_view path) {
    SpriteRef sprite = Current<Atlases>().FindSprite(path);
    if (!sprite) throw AssetError(fmt::format("The sprite {} is missing", path));
    return sprite;
}

Bitmap ReadBakedPixels(const Sprite& sprite) {
    // Throws `std::bad_cast` for a sprite that is not on an atlas page, such as one from
    // MakeSprite.
    const Bitmap page = dynamic_cast<const AtlasPage&>(*sprite.texture).Read();
    const Vec2 pageSize = sprite.texture->Size();
    // `uv` may run downwards, hence the minimum. From 0.25 to 0.5 on a page 256 wide gives corner
    // 64 and size 64.
    const glm::ivec2 corner = glm::round(glm::min(sprite.uv.min, sprite.uv.max) * pageSize);
    const glm::ivec2 size = glm::round(glm::abs(sprite.uv.Size()) * pageSize);
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels.Set(x, y, page.At(corner.x + x, corner.y + y));
    }
    pixels.Unpremultiply();
    return pixels;
}

SpriteRef MakeSprite(Bitmap picture) {
    if (picture.IsEmpty()) throw std::invalid_argument("An empty bitmap makes no sprite");
    const Vec2 size(picture.Width(), picture.Height());
    // The size is taken above, before the bitmap is moved away. V is flipped: the drawing's lower
    // edge lies at 1, the bitmap's last row.
    return std::make_shared<Sprite>(Sprite{.texture = std::make_shared<BitmapTexture>(std::move(picture)),
                                           .size = size,
                                           .pivot = size / 2.f,
                                           .content = {{0, 0}, size},
                                           .uv = {{0, 1}, {1, 0}}});
}

}  // namespace brevanta
