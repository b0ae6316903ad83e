#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The order map with all that opens from it, and its button on the right edge.
void AddOrderMap(const FactoryStage& stage);

}  // namespace brevanta
