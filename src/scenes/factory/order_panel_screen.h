#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The order panel, with its popups. It comes after the top bar.
void AddOrderPanel(const FactoryStage& stage);

}  // namespace brevanta
