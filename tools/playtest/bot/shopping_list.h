#pragma once

#include "core/record/player_data.h"

namespace brevanta::playtest {

/// What a sensible player would buy now. Machine levels come in order of how soon they pay for themselves,
/// and only small sums go while a new machine or a prestige step is being saved for.
struct ShoppingList {
    static ShoppingList For(const PlayerData& player);

    /// The number of a machine to buy, or 0.
    int newMachine = 0;
    /// The number of a factory upgrade to raise, or 0.
    int factoryUpgrade = 0;
    /// How many levels to add to each machine.
    PerMaterial<int> levels{};
    bool raisesMainHouse = false;
};

}  // namespace brevanta::playtest
