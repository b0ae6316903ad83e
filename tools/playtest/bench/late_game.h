#pragma once

#include <filesystem>

#include "engine/base/date_time.h"

namespace brevanta::playtest {

/// Puts a save into a data folder: eight machines in their last skins, every building, boosters and automatic
/// taps that run for hours after `now`, a full queue of pickup orders, and a delivery that is ready to ship.
/// No game may be running.
void WriteLateGame(const std::filesystem::path& dataFolder, DateTime now);

}  // namespace brevanta::playtest
