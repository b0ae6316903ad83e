#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The small panels in which Lily or Max asks the player for something.
void AddInvitations(const FactoryStage& stage);

}  // namespace brevanta
