#pragma once

#include <memory>

#include "engine/gfx/sprite_renderer.h"

namespace brevanta {

/// Draws a rim around a sprite. With the rim, the sprite's shorter side is `size` times as long.
std::shared_ptr<Material> OutlineMaterial(Color color, float size = 1.08f);

/// Tells the outline material of the sprite renderer on its object where the sprite lies in its atlas, and
/// how far its pivot is from its centre.
class SpriteOutliner : public Component {
public:
    /// Finds the renderer and gives it a material of its own.
    void Init();

    bool UpdateOnlyOnSpriteChange = true;

private:
    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }
    void OnStart() override { Init(); }
    void OnLateUpdate() override;

    Handle<SpriteRenderer> spriteRenderer;
    /// A sprite never changes, so neither does its pivot.
    SpriteRef previousSprite;
};

}  // namespace brevanta
