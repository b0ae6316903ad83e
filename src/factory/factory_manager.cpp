#include "factory/factory_manager.h"

#include "factory/machines/factory_machine.h"

namespace brevanta {

FactoryMachine& FactoryManager::Machine(int materialID) const {
    return *factoryMachines.at(materialID - 1);
}

}  // namespace brevanta
