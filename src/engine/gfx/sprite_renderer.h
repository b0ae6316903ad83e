#pragma once

#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// A sprite at its own size, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(SpriteRef picture = nullptr) : sprite(std::move(picture)) {}

    /// What the sprite covers, in the object's coordinates; empty without one.
    [[nodiscard]] Rect LocalBounds() const;

    void Draw(Painter& painter) override;

    SpriteRef sprite;
    bool flipX = false;
    bool flipY = false;

private:
    [[nodiscard]] Affine Placement() const;
};

}  // namespace brevanta
