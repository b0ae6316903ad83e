#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/input.h"

union SDL_Event;

namespace brevanta {

/// What an event of a window of this size means to the game, if anything. The mouse is one more finger.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, glm::ivec2 windowSize);

}  // namespace brevanta
