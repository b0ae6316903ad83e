/*
 * Works out a machine's figures from rules built afresh on each call out of the design tables, the
 * player's record and the material; only the level is kept here, read once at creation.
 */
#include "factory/machines/factory_machine.h"

#include "core/service_center.h"
#include "engine/base/log.h"
#include "shop/boosters.h"

namespace brevanta {

MachineRules FactoryMachine::Rules() const {
    return {Machines(), Player(), materialID};
}

double& FactoryMachine::Store() const {
    // Materials count from 1 and slots from 0, so material 3 uses slot 2. Writing through the
    // reference changes the player's record.
    return Player().machineStorage.materials[materialID - 1];
}

double FactoryMachine::GetRevenue(int level) const {
    return Rules().BoostedOutput(level, OutputMultiplier(Player()));
}

bool FactoryMachine::IsCanHaveGoldToUpgrade() const {
    return Player().gold.value >= GetCurrentUpgradeCost();
}

void FactoryMachine::OnCreate() {
    currentLevel = Rules().Level();
    if (!skeleton) Log::Warning("No skeleton found.");
}

}  // namespace brevanta
