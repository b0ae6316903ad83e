#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

class DetailForestManager;
class FactoryManager;

/// The obstacles on the spots of the later machines.
DetailForestManager& AddScenery(const FactoryStage& stage);
/// The eight machines with their plots, and the registry that lists them.
FactoryManager& AddMachines(const FactoryStage& stage, const DetailForestManager& scenery);

void AddNewMachinePopup(const FactoryStage& stage);
void AddUpgradeMachinePopup(const FactoryStage& stage);
void AddNewMaterialPanel(const FactoryStage& stage);
/// After the top bar, whose storage badge opens it.
void AddStoragePopup(const FactoryStage& stage);

}  // namespace brevanta
