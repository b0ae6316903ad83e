#pragma once

#include <memory>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// A picture into which cameras draw instead of the screen; see `Camera::target`.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    [[nodiscard]] Vec2 Size() const { return sprite_->size; }
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return sprite_->texture; }

    /// Shows what its live cameras see. They draw in every frame only for as long as this sprite is held.
    [[nodiscard]] SpriteRef AsSprite() const { return sprite_; }
    [[nodiscard]] bool IsShown() const { return sprite_.use_count() > 1; }

    /// What its cameras see at this moment, also those that are switched off.
    [[nodiscard]] Bitmap Read() const;

private:
    SpriteRef sprite_;
};

}  // namespace brevanta
