#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The earnings for the time away.
void AddOfflineEarnings(const FactoryStage& stage);

}  // namespace brevanta
