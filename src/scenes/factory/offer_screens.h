#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

// These come after the shop and the settings, which lead to them.

/// The booster offer, and the two packs with their buttons.
void AddOfferLadder(const FactoryStage& stage);
/// The offer and its reward.
void AddMembership(const FactoryStage& stage);
void AddPromoCodes(const FactoryStage& stage);

}  // namespace brevanta
