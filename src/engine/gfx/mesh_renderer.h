#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/drawable.h"

namespace brevanta {

struct Mesh {
    /// In the object's coordinates.
    std::vector<Vec2> vertices;
    /// For each vertex, from 0 to 1 across the main texture.
    std::vector<Vec2> uv;
    /// Three indices to a triangle.
    std::vector<int> triangles;
};

/// Triangles that show the main texture of the material, or plain colour without one.
class MeshRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;

    std::shared_ptr<const Mesh> mesh;
};

}  // namespace brevanta
