#pragma once

#include <optional>

#include "core/record/player_data.h"
#include "orders/map/city_table.h"

namespace brevanta {

/// What the next prestige step asks for, and how far the player has come.
struct PrestigeGoal {
    static PrestigeGoal Of(const PlayerData& player, const CityTable& city);

    [[nodiscard]] bool HasFame() const { return fame >= fameNeeded; }
    [[nodiscard]] bool HasMachine() const { return machine && machineLevel >= machine->machineLevel; }
    /// The step's button can be used. Whether the coins are there is asked when the step is confirmed.
    [[nodiscard]] bool IsOffered() const { return HasFame() && HasMachine(); }

    /// Gathered in this step.
    int fame = 0;
    int fameNeeded = 0;
    /// None when every step has been taken.
    std::optional<PrestigeMachineLevel> machine;
    /// The level that this machine has now.
    int machineLevel = 0;
    double cost = 0;
    bool hasCoins = false;
    bool speedsUpMachines = false;
    /// The step starts the factory over.
    bool startsOver = false;
    /// It leads to another town, which the very last step does not.
    bool leadsToNewCity = false;
};

/// The stars that the player's town shows: one for each step taken there.
int StarsAt(int prestigeCount);

}  // namespace brevanta
