#include "engine/gfx/sprite.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/gfx/atlas.h"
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

SpriteRef MakeSprite(Bitmap picture) {
    if (picture.IsEmpty()) throw std::invalid_argument("An empty bitmap makes no sprite");
    const Vec2 size(picture.Width(), picture.Height());
    return std::make_shared<Sprite>(Sprite{.texture = std::make_shared<BitmapTexture>(std::move(picture)),
                                           .size = size,
                                           .pivot = size / 2.f,
                                           .content = {{0, 0}, size},
                                           .uv = {{0, 1}, {1, 0}}});
}

}  // namespace brevanta
