#pragma once

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Buys the first thing on the player's `ShoppingList`. False when it buys nothing.
bool MakePurchase(Hand& hand);

/// Takes the next prestige step from the order map, if it can be taken.
bool TakePrestigeStep(Hand& hand);

}  // namespace brevanta::playtest
