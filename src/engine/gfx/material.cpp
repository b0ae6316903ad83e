/*
 * Keeps a shader's property values and textures, looks them up by name, and lays them out as one
 * run of vectors for the shader. Both lists follow the order of the shader's declarations, so an
 * index found in the shader also holds here. The main texture has an extra slot at the end, which
 * AppendVectors does not write, as its caller passes the sprite to be drawn.
 */
#include "engine/gfx/material.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/run.h"
#include "engine/gfx/shader.h"

namespace brevanta {
namespace {

/// The map from a drawing's 0 to 1 into its texture, and the part of that range that the texture holds.
void AppendPlace(const Sprite* sprite, std::vector<Vec4>& vectors) {
    if (!sprite) {
        // White without a sprite fills the whole range, so both vectors are the same.
        vectors.insert(vectors.end(), 2, {0, 0, 1, 1});
        return;
    }
    const Vec2 origin = sprite->UvAt({0, 0});
    vectors.emplace_back(origin, sprite->UvAt(sprite->size) - origin);
    // Content from (10, 0) to (90, 50) in a drawing of 100 by 50 gives (0.1, 0, 0.9, 1).
    vectors.emplace_back(sprite->content.min / sprite->size, sprite->content.max / sprite->size);
}

}  // namespace

Material::Material(std::string_view shaderName) : Material(Current<Shaders>().Load(shaderName)) {}

Material::Material(std::shared_ptr<const Shader> shader)
    : shader_(std::move(shader)), textures_(shader_->textures.size() + 1) {
    for (const Shader::Property& property : shader_->properties) values_.push_back(property.initial);
}

const SpriteRef& Material::GetTexture(std::string_view name) const {
    return textures_[TextureIndex(name)].sprite;
}

void Material::SetTexture(std::string_view name, SpriteRef sprite) {
    textures_[TextureIndex(name)].sprite = std::move(sprite);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    textures_[TextureIndex(name)].offset = offset;
}

// Needs a shader. The order is fixed: three vectors for the drawn sprite, one for each property,
// then three for each declared texture. Two properties and one texture make 3 + 2 + 3 = 8.
void Material::AppendVectors(const Sprite* sprite, std::vector<Vec4>& vectors) const {
    AppendPlace(sprite, vectors);
    vectors.emplace_back(sprite ? sprite->size : Vec2{1, 1}, 0, 0);
    vectors.insert(vectors.end(), values_.begin(), values_.end());
    for (std::size_t i = 0; i < shader_->textures.size(); ++i) {
        AppendPlace(textures_[i].sprite.get(), vectors);
        vectors.emplace_back(textures_[i].offset, 0, 0);
    }
}

std::size_t Material::PropertyIndex(std::string_view name) const {
    // The ordinary shader has no values, so the loop ends before the null shader is touched.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (shader_->properties[i].name == name) return i;
    }
    ThrowUnknown(name);
}

std::size_t Material::TextureIndex(std::string_view name) const {
    const std::size_t declared = textures_.size() - 1;
    for (std::size_t i = 0; i < declared; ++i) {
        if (shader_->textures[i] == name) return i;
    }
    // A main texture that the shader declares itself has been found above; otherwise the extra
    // slot stands for it.
    if (name != kMainTexture) ThrowUnknown(name);
    return declared;
}

void Material::ThrowUnknown(std::string_view name) const {
    throw std::invalid_argument(
        fmt::format("{} has no property {}", shader_ ? shader_->name : "The ordinary shader", name));
}

}  // namespace brevanta
