#pragma once

#include <cstdint>

#include "playtest/driver.h"

namespace brevanta::playtest {

/// Taps, holds, drags, types, waits and goes away at random, mostly on controls that are in reach. Throws
/// `PlayError`, which names the last actions, when the game has a fault or an invariant breaks.
void RunMonkey(Driver& driver, int actions, std::uint64_t seed);

}  // namespace brevanta::playtest
