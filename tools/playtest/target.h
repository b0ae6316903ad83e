#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace brevanta::playtest {

/// Where the pointer is to go: pixels from the top left of the screen, or the end of an object's path
/// ("Machine1/Result"), which means the centre of the one active object that matches.
using Target = std::variant<Vec2, std::string>;

/// The engine's screen point. Throws `PlayError` when the target is missing, ambiguous or off the screen.
Vec2 PointOf(const Target& target);

/// The same, where a press must also reach the object that is named.
Vec2 PointToPress(const Target& target);

}  // namespace brevanta::playtest
