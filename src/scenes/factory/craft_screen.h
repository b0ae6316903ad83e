/*
 * Declares the function that builds the workshop popup on a stage.
 */
#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

class CraftDecorPopup;

CraftDecorPopup& AddCraftPopup(const FactoryStage& stage);

}  // namespace brevanta
