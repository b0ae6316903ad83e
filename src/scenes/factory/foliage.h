#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The plants of the map, and the wind that sways them.
void AddFoliage(const FactoryStage& stage);

}  // namespace brevanta
