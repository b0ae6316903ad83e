#pragma once

#include <string>
#include <vector>

#include "factory/machines/machine_table.h"

// The names under which a machine's progress goes to the analytics.

namespace brevanta {

/// "PaintMixer_Map001_001_Unlocked".
std::string MachineUnlockEvent(const MachineDesign& machine, int prestigeCount);

/// The events, if any, for reaching `level`; a purchase reaches level 1.
std::vector<std::string> MachineLevelEvents(const MachineDesign& machine, int level, int prestigeCount);

}  // namespace brevanta
