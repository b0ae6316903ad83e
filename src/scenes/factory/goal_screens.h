#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// After the order panel, whose first pickup orders start the line.
void AddQuestPanel(const FactoryStage& stage);

}  // namespace brevanta
