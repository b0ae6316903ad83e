#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// Gives the mesh renderer on its object one quad, as large as its material's main texture.
class MeshVertices : public Component {
    void OnEnable() override;
};

}  // namespace brevanta
