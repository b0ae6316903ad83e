#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The popup that offers a step, and the one that shows its reward.
void AddPrestige(const FactoryStage& stage);

}  // namespace brevanta
