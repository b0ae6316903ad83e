/*
 * Makes an outline material and feeds it the sprite's place in the atlas and a pivot correction.
 * The feeding runs late in the frame and, by default, just when the sprite has changed.
 */
#include "ui/widgets/sprite_outliner.h"

#include "engine/gfx/material.h"
#include "engine/scene/object.h"

namespace brevanta {

std::shared_ptr<Material> OutlineMaterial(Color color, float size) {
    auto material = std::make_shared<Material>("outline");
    material->SetColor("_Color", color);
    material->SetFloat("_Size", size);
    return material;
}

void SpriteOutliner::Init() {
    spriteRenderer = Owner().Require<SpriteRenderer>();
    spriteRenderer->OwnMaterial();
}

void SpriteOutliner::OnLateUpdate() {
    const SpriteRef& sprite = spriteRenderer->sprite;
    if (!sprite || (UpdateOnlyOnSpriteChange && sprite == previousSprite)) return;
    previousSprite = sprite;

    Material& mat = spriteRenderer->OwnMaterial();
    const Vec2 flip{spriteRenderer->flipX ? -1 : 1, spriteRenderer->flipY ? -1 : 1};
    const Vec2 offCenter = (sprite->pivot - sprite->size / 2.f) * flip / kPixelsPerUnit;
    mat.SetVector("_SpriteUVs", {sprite->uv.min, sprite->uv.max});
    // Scaling about the centre moves the pivot by the growth times its distance: at a size of 1.08
    // and 0.5 units off centre, 0.04 units.
    mat.SetVector("_PivotCorrection", {(mat.GetFloat("_Size") - 1) * offCenter, 0, 0});
}

}  // namespace brevanta
