#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/shader.h"

namespace brevanta {

/// The whole text of a program's two stages.
struct ShaderSource {
    /// For messages.
    std::string name;
    std::string vertex;
    std::string fragment;
};

/// The ordinary shader, with no more in it than a batch needs. `textures` has a letter for each of the
/// texture units: 'p' for a picture and 'f' for a distance field.
ShaderSource OrdinarySource(std::string_view textures);

/// A material's shader with the engine's code around it.
ShaderSource MaterialSource(const Shader& shader);

}  // namespace brevanta
