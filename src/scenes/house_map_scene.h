#pragma once

#include "engine/scene/scenes.h"

namespace brevanta {

/// The town seen from above: the houses whose rooms the player furnishes, and the way back to the factory.
SceneDefinition HouseMapScene();

}  // namespace brevanta
