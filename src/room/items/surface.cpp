/*
 * Copies a surface's textures into the material of its mesh when it starts, provided it is marked
 * as custom.
 */
#include "room/items/surface.h"

#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"

namespace brevanta {

void Base::OnStart() {
    const MeshRenderer* meshRenderer = Owner().Get<MeshRenderer>();
    if (!IsCustomMaterial || !meshRenderer || !meshRenderer->material) return;
    Material& material = *meshRenderer->material;
    material.SetTexture(Material::kMainTexture, mainTexture);
    // An unset texture leaves this slot of the material as it was.
    if (parternTexture) material.SetTexture("_Tex1", parternTexture);
    if (blendTexture) material.SetTexture("_Tex2", blendTexture);
}

}  // namespace brevanta
