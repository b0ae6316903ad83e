/*
 * Builds a quad centred on the object's origin each time the component is enabled, and leaves the
 * renderer's mesh alone when there is no material or texture.
 */
#include "ui/widgets/mesh_vertices.h"

#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/object.h"

namespace brevanta {

void MeshVertices::OnEnable() {
    MeshRenderer& renderer = Owner().Require<MeshRenderer>();
    const SpriteRef texture =
        renderer.material ? renderer.material->GetTexture(Material::kMainTexture) : nullptr;
    if (!texture) return;
    const Vec2 half = texture->size / kPixelsPerUnit / 2.f;
    // Corners run from bottom left to top right, row by row. Both triangles wind clockwise and
    // share the diagonal.
    renderer.mesh =
        std::make_shared<Mesh>(Mesh{.vertices = {-half, {half.x, -half.y}, {-half.x, half.y}, half},
                                    .uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                    .triangles = {0, 2, 1, 2, 3, 1}});
}

}  // namespace brevanta
