#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

class FactoryManager;
class UpgradeFactoryPopup;

/// The four buildings on the map.
void AddFactoryUpgrades(const FactoryStage& stage, FactoryManager& manager);

inline constexpr Vec2 kUpgradesViewSize{1400, 640};
/// The four cards, in the middle of `parent` and hidden until `ShowPopup`.
UpgradeFactoryPopup& AddUpgradesView(Object& parent);

}  // namespace brevanta
