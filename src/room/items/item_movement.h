#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace brevanta {

class Item;

/// Where a carried piece is from the pointer, so that the finger does not hide it. In world units.
inline constexpr Vec2 kCarryOffset{-1, 1};

/// Moves a dragged item as its `moveType` allows. `bases` are the colliders of the surfaces that it may stand
/// on.
void FollowPointer(Item& item, Vec2 pointer, const std::vector<Handle<Collider>>& bases);

/// The nearest world point of a box as large as the screen, around the world's origin.
Vec2 ClampedToScreen(Vec2 point);

}  // namespace brevanta
