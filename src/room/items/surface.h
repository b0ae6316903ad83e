#pragma once

#include "engine/scene/object.h"
#include "room/items/item_types.h"

namespace brevanta {

/// A floor, ceiling or wall that is drawn as a mesh. With `IsCustomMaterial` it gives its textures to its
/// material, and so to every surface that shares it. The shader "surface" has all three.
class Base : public Component {
public:
    BaseType baseType{};
    SpriteRef mainTexture;
    SpriteRef parternTexture;
    SpriteRef blendTexture;
    bool IsCustomMaterial = false;

private:
    void OnStart() override;
};

}  // namespace brevanta
