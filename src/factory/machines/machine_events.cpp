/*
 * Builds the analytics names for machine purchases and levels from the machine's name without
 * hyphens and spaces, the level and the prestige count.
 */
#include "factory/machines/machine_events.h"

#include <fmt/core.h>

#include "factory/map_table.h"

namespace brevanta {
namespace {

std::string Stem(const MachineDesign& machine) {
    std::string stem = machine.machineName;
    std::erase_if(stem, [](char letter) { return letter == '-' || letter == ' '; });
    return stem;
}

std::string MapAndStep(int prestigeCount) {
    // The quotient picks the map and the remainder the step, both counted from 1, so a player
    // without a prestige gets `_Map001_001`.
    return fmt::format("_Map{:03}_{:03}", prestigeCount / kPrestigesPerMap + 1,
                       prestigeCount % kPrestigesPerMap + 1);
}

}  // namespace

std::string MachineUnlockEvent(const MachineDesign& machine, int prestigeCount) {
    return Stem(machine) + MapAndStep(prestigeCount) + "_Unlocked";
}

std::vector<std::string> MachineLevelEvents(const MachineDesign& machine, int level, int prestigeCount) {
    const std::string reached = fmt::format("{}_Lv{:03}", Stem(machine), level);
    const bool isFirst = machine.materialID == 1;
    const bool isEarlyMachine = isFirst || (machine.materialID == 2 && prestigeCount == 0);
    // Levels 1 to 9, then 10, 15, 20 and so on up to 40.
    const bool isEarlyLevel = level < 10 || (level <= 40 && level % 5 == 0);

    std::vector<std::string> events;
    if (level % 50 == 0 && level <= 200) events.push_back(reached + MapAndStep(prestigeCount));
    // The first machine's level 2 before any prestige yields two names, this one and the `_Map1`
    // one below, because the level is also an early one.
    if (level == 2 && isFirst && prestigeCount == 0) events.push_back(reached + "_Map001");
    if (isEarlyMachine && isEarlyLevel) events.push_back(reached + "_Map1");
    return events;
}

}  // namespace brevanta
