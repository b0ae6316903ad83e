/*
 * Declares the function that builds the factory's top bar.
 */
#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

void AddTopBar(const FactoryStage& stage);

}  // namespace brevanta
