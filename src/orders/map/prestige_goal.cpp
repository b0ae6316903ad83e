/*
 * Works out from the player's record and the city table what the next prestige step needs and
 * brings, and how many stars the town shows.
 */
#include "orders/map/prestige_goal.h"

#include <algorithm>

#include "core/progression.h"
#include "factory/map_table.h"
#include "factory/prestige/prestige_rules.h"

namespace brevanta {

PrestigeGoal PrestigeGoal::Of(const PlayerData& player, const CityTable& city) {
    const int count = player.prestigeCount;
    PrestigeGoal goal;
    goal.fame = progression::FameBeyond(player.fameCount, count);
    goal.fameNeeded = progression::FameForStep(count);
    // After the last step only the fame fields are filled. `machine` stays empty, which makes
    // `IsOffered` false.
    if (count >= std::ssize(city.prestigeMachineLevel)) return goal;

    goal.machine = city.prestigeMachineLevel.at(count);
    // Machine ids count from 1: machine 3 has its level at index 2.
    goal.machineLevel = player.machineStorage.level.at(goal.machine->machineID - 1);
    goal.cost = prestige::Cost(player);
    goal.hasCoins = prestige::CanStep(player);
    goal.speedsUpMachines =
        progression::kPrestigeMachineXs.at(count + 1) > progression::kPrestigeMachineXs[count];
    goal.startsOver = prestige::IsMove(count + 1);
    goal.leadsToNewCity = MapNumberAt(count + 1) != MapNumberAt(count);
    return goal;
}

int StarsAt(int prestigeCount) {
    // A move starts the new town without stars; the last town keeps all three once its last step is taken.
    if (prestigeCount >= kLastPrestige) return kPrestigesPerMap;
    // Before the last step, with three steps to a town, a count of 4 gives 1 star and a count of 3
    // gives none.
    return std::max(prestigeCount, 0) % kPrestigesPerMap;
}

}  // namespace brevanta
