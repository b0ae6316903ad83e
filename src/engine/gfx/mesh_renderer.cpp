/*
 * Hands a mesh to the painter triangle by triangle, with the material's main texture.
 */
#include "engine/gfx/mesh_renderer.h"

#include "engine/gfx/material.h"
#include "engine/gfx/painter.h"

namespace brevanta {

void MeshRenderer::Draw(Painter& painter) {
    if (!mesh) return;
    const Sprite* sprite = material ? material->GetTexture(Material::kMainTexture).get() : nullptr;
    const auto corner = [this](std::size_t place) {
        const int index = mesh->triangles[place];
        // An index out of range, even a negative one, throws here, and Painter::Paint reports it.
        return MeshVertex{mesh->vertices.at(index), mesh->uv.at(index)};
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        painter.DrawTriangle(sprite, {corner(i), corner(i + 1), corner(i + 2)});
    }
}

}  // namespace brevanta
