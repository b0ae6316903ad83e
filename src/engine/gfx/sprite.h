#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {

class Bitmap;
class Texture;

/// A picture in an atlas. Lengths are pixels of the drawing, from its lower left corner.
struct Sprite {
    /// Within its atlas.
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size;
    Vec2 pivot;
    /// The part of the drawing that is not empty, which is all that the texture holds of it.
    Rect content;
    /// Where `content` lies in the texture, from 0 to 1: `min` goes with `content.min`.
    Rect uv;
    /// Left, bottom, right and top edges that keep their size when the picture is stretched.
    Vec4 border;
    /// The names of its moving parts, in drawing order; each is the sprite "<name>#<part>".
    std::vector<std::string> parts;
    /// Whether it hides all that lies behind `content`.
    bool isOpaque = false;

    /// Where a point of the drawing lies in the texture.
    [[nodiscard]] Vec2 UvAt(Vec2 point) const {
        return uv.min + (point - content.min) / content.Size() * uv.Size();
    }
    /// Where a rectangle of the drawing lies in the texture.
    [[nodiscard]] Rect UvOf(const Rect& rect) const {
        const Vec2 contentSize = content.Size();
        const Vec2 uvSize = uv.Size();
        return {uv.min + (rect.min - content.min) / contentSize * uvSize,
                uv.min + (rect.max - content.min) / contentSize * uvSize};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// The sprite "atlas/name" of the run. Throws `AssetError` when there is none.
SpriteRef LoadSprite(std::string_view path);

/// The content of a sprite of an atlas. Its whole page is decoded for this.
Bitmap ReadBakedPixels(const Sprite& sprite);

/// A sprite of the whole picture, with its pivot at the centre.
SpriteRef MakeSprite(Bitmap picture);

}  // namespace brevanta
