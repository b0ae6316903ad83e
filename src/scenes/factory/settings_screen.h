#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// With its entry button. The invitations must have been added.
void AddSettings(const FactoryStage& stage);

}  // namespace brevanta
