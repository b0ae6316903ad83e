/*
 * Finds machines by material number and checks five times a second whether the effect for running
 * video boosts should show.
 */
#include "factory/factory_manager.h"

#include "core/service_center.h"
#include "factory/machines/factory_machine.h"
#include "shop/boosters.h"

namespace brevanta {

FactoryMachine& FactoryManager::Machine(int materialID) const {
    return *factoryMachines.at(materialID - 1);
}

Routine FactoryManager::FollowVideoBoosts() {
    constexpr double kPeriod = 0.2;
    while (true) {
        VideoBoostSum(Player()) > 0 ? ShowX2X5Fx() : HideX2X5Fx();
        co_yield Seconds{kPeriod};
    }
}

}  // namespace brevanta
