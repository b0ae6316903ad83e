/*
 * Declares the builder of the dialog that celebrates a new level.
 */
#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

void AddLevelUpPopup(const FactoryStage& stage);

}  // namespace brevanta
