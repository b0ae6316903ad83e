#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

struct Shader;

/// A shader and the values of its properties. Copies are cheap, and sprites whose materials differ only in
/// their numbers are still drawn together. Naming a property that the shader lacks is a fault.
class Material {
public:
    /// Every material has this texture property: it is what a `MeshRenderer` shows.
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// With the ordinary shader.
    Material() = default;
    /// "foliage" is assets/shaders/foliage.glsl. Throws `AssetError`.
    explicit Material(std::string_view shaderName);
    explicit Material(std::shared_ptr<const Shader> shader);

    [[nodiscard]] float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    [[nodiscard]] Vec4 GetVector(std::string_view name) const { return values_[PropertyIndex(name)]; }
    void SetVector(std::string_view name, Vec4 value) { values_[PropertyIndex(name)] = value; }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }

    /// A texture is any sprite; without one the shader sees white.
    [[nodiscard]] const SpriteRef& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, SpriteRef sprite);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    /// Null for the ordinary one.
    [[nodiscard]] const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    /// The texture properties, in the shader's order.
    [[nodiscard]] const SpriteRef& TextureAt(int index) const { return textures_[index].sprite; }
    /// Appends all that the shader must know to draw `sprite`, which may be null.
    void AppendVectors(const Sprite* sprite, std::vector<Vec4>& vectors) const;

private:
    struct TextureValue {
        SpriteRef sprite;
        Vec2 offset{0, 0};
    };

    [[nodiscard]] std::size_t PropertyIndex(std::string_view name) const;
    [[nodiscard]] std::size_t TextureIndex(std::string_view name) const;
    [[noreturn]] void ThrowUnknown(std::string_view name) const;

    std::shared_ptr<const Shader> shader_;
    std::vector<Vec4> values_;
    /// The shader's, and then the main texture.
    std::vector<TextureValue> textures_{1};
};

}  // namespace brevanta
