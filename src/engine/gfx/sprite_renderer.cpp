/*
 * Draws a sprite and measures it through the same placement, so picture and bounds agree; a flip
 * negates one axis and thus mirrors about the pivot.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/gfx/painter.h"

namespace brevanta {

Rect SpriteRenderer::LocalBounds() const {
    return sprite ? Placement().Bounds({-sprite->pivot, sprite->size - sprite->pivot}) : Rect{};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (sprite) painter.DrawSprite(*sprite, Placement());
}

Affine SpriteRenderer::Placement() const {
    const float pixel = PixelSize();
    return {{flipX ? -pixel : pixel, 0}, {0, flipY ? -pixel : pixel}};
}

}  // namespace brevanta
