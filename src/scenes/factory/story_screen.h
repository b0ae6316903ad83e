#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// The backdrop of the opening story: the three towns ahead, with Max and Lily in front.
void AddStory(const FactoryStage& stage);

}  // namespace brevanta
