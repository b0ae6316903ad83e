#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {

/// A file of assets/shaders/, read but not compiled. docs/drawing.md tells how to write one.
struct Shader {
    /// What one sprite may bring along, in vectors.
    static constexpr int kMostVectors = 15;
    static constexpr int kMostTextures = 3;
    /// The sprite's own vectors, which come first: see `Material::AppendVectors`.
    static constexpr int kSpriteVectors = 3;
    /// Those of a texture property: the two that place a sprite in its texture, and the offset.
    static constexpr int kTextureVectors = 3;

    struct Property {
        std::string name;
        /// "float", "vec2" or "vec4".
        std::string type;
        Vec4 initial;
    };

    /// Throws `AssetError`.
    static Shader Parse(std::string name, std::string_view text);

    [[nodiscard]] int VectorCount() const {
        return kSpriteVectors + static_cast<int>(properties.size() + kTextureVectors * textures.size());
    }

    std::string name;
    /// Without the declarations, whose lines are left empty.
    std::string code;
    std::vector<Property> properties;
    std::vector<std::string> textures;
    /// The columns and rows into which a sprite is cut, so that it can bend.
    glm::ivec2 grid{1, 1};
    /// How many pixels of the drawing are added around a sprite.
    float margin = 0;
    bool displaces = false;
    bool shades = false;
};

/// The run's shaders, each read once.
class Shaders {
public:
    /// "foliage" is shaders/foliage.glsl. Throws `AssetError`.
    std::shared_ptr<const Shader> Load(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders_;
};

}  // namespace brevanta
