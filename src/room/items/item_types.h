#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/gfx/sprite.h"

namespace brevanta {

enum class ItemType { DECOR, INTERACT, FLOWER, PIECE, TRASH };

enum class MoveType {
    STILL,
    /// Anywhere: the range is only drawn.
    MOVEABLE_RANGE,
    /// On the surfaces of its `baseType`.
    MOVEABLE_BASE,
    /// Anywhere in the camera's view.
    MOVEABLE_ALL,
};

/// A set of things that an item can land on or react to. Their names are the tags of the colliders' objects.
enum class TargetTag { Floor = 2, Bed = 4, Wardrobe = 8, Bookshelf = 16, Bottle = 32, Cup = 64 };

inline constexpr std::array<std::pair<TargetTag, std::string_view>, 6> kTargetTags{{
    {TargetTag::Floor, "Floor"},
    {TargetTag::Bed, "Bed"},
    {TargetTag::Wardrobe, "Wardrobe"},
    {TargetTag::Bookshelf, "Bookshelf"},
    {TargetTag::Bottle, "Bottle"},
    {TargetTag::Cup, "Cup"},
}};

/// The empty set for a tag that is no target's.
constexpr TargetTag TargetTagNamed(std::string_view tag) {
    for (const auto& [flag, name] : kTargetTags) {
        if (name == tag) return flag;
    }
    return {};
}

/// A set of the room's surfaces.
enum class BaseType { NONE = 1, FLOOR = 2, ROOF = 4, FRONTWALL = 8, LEFTWALL = 16, RIGHTWALL = 32, ALL = 64 };

template <class T>
concept ItemFlags = std::is_same_v<T, TargetTag> || std::is_same_v<T, BaseType>;

template <ItemFlags T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

template <ItemFlags T>
constexpr T operator^(T a, T b) {
    return static_cast<T>(static_cast<int>(a) ^ static_cast<int>(b));
}

template <ItemFlags T>
constexpr bool HasAll(T set, T flags) {
    return (set | flags) == set;
}

/// One style of an item.
struct ItemLevelSprite {
    SpriteRef sprite;
    /// The art of the item's child "Window".
    SpriteRef sprite2{};
    /// In coins.
    int price = 0;
    /// The house-value level from which the style picker offers it.
    int unlockValue = 0;
};

}  // namespace brevanta
