#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The house on the map, and its two popups.
void AddMainHouse(const FactoryStage& stage);

}  // namespace brevanta
