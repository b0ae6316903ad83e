#pragma once

#include "engine/scene/object.h"

namespace brevanta::kit {

// Motions that an object makes whenever it is shown. Each returns the object.

/// Springs up to its size from `startScale` of it.
Object& PopIn(Object& object, float startScale = 0.88f);
/// Swells and shrinks without end.
Object& Pulse(Object& object, float scale = 1.12f);
/// Floats by `offset` and back without end.
Object& Bob(Object& object, Vec2 offset = {0, 10}, float seconds = 0.6f);
/// Turns clockwise without end.
Object& Spin(Object& object, float secondsPerTurn);

}  // namespace brevanta::kit
