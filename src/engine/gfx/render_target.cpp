/*
 * Wraps a texture that can be drawn into as a sprite, and paints and reads it back on request.
 * Reading gathers the scene anew, so it needs no prepared frame.
 */
#include "engine/gfx/render_target.h"

#include <stdexcept>

#include "engine/gfx/gl/device.h"
#include "engine/gfx/scene_painter.h"
#include "engine/gfx/texture.h"

namespace brevanta {

RenderTarget::RenderTarget(int width, int height) {
    const glm::ivec2 texels{width, height};
    // Clamping alters a side below 1 or above the longest, so any difference means a bad size.
    if (texels != glm::clamp(texels, 1, Bitmap::kLongestSide)) {
        throw std::invalid_argument("A render target cannot have this size");
    }
    const Vec2 size = texels;
    sprite_ =
        std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(texels, Texture::Format::Target),
                                        .size = size,
                                        .pivot = size / 2.f,
                                        .content = {{0, 0}, size},
                                        .uv = {{0, 0}, {1, 1}}});
}

Bitmap RenderTarget::Read() const {
    DrawList list;
    ScenePainter().PaintTarget(*this, list);
    Current<GlDevice>().DrawTargets(list);
    return Current<GlDevice>().Read(*GetTexture());
}

}  // namespace brevanta
