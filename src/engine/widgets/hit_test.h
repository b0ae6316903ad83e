#pragma once

#include <vector>

#include "engine/base/math.h"

namespace brevanta {

class Graphic;

/// Every graphic that catches the pointer at this point of the screen, in the order in which they are drawn.
std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);

}  // namespace brevanta
