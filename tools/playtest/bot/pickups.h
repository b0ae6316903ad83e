#pragma once

#include "core/record/materials.h"
#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Claims the pickup order that least delays the gathering of `reserve`, unless even that one delays it by
/// more than `longestDelay` seconds. False when it claims none.
bool ClaimPickup(Hand& hand, const MaterialAmounts& reserve, double longestDelay);

}  // namespace brevanta::playtest
