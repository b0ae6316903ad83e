/*
 * Holds the arithmetic and the record reset behind a prestige step. Callers check CanStep, take
 * Cost, raise the count, and call StartOver if IsMove says so of the new count.
 */
#include "factory/prestige/prestige_rules.h"

#include <cmath>

#include "core/progression.h"
#include "factory/map_table.h"

namespace brevanta::prestige {
namespace {

constexpr double kStartingCoins = 20;
/// The root of the coin rate at which the multiplier is 1.
constexpr double kRootOfEvenRate = 80;

}  // namespace

bool IsMove(int newCount) {
    return newCount % kPrestigesPerMap == 0;
}

double Multiplier(double coinRate) {
    // The root flattens growth: a rate of 1600 gives 0.5 and 6400 gives 1, so four times the rate
    // doubles the result.
    return std::sqrt(double{SaturateToFloat(coinRate)}) / kRootOfEvenRate;
}

double Cost(const PlayerData& player) {
    return progression::kPrestigeGolds.at(player.prestigeCount);
}

bool CanStep(const PlayerData& player) {
    // The count is tested first, so at the last step no price is looked up.
    return player.prestigeCount < kLastPrestige && player.gold.value > Cost(player);
}

void StartOver(PlayerData& player, double multiplier) {
    player.prestigeX = multiplier;
    player.gold.value = kStartingCoins;
    for (int number = 1; number <= kFactoryUpgradeCount; ++number)
        player.FactoryUpgradeLevel(number).value = 0;
    player.material = {};
    player.machineStorage = {};

    player.isViewOrder = false;
    player.currentInListOrder = -1;
    player.currentSelectOrder = 0;
    player.currentMapOrder = 0;
    player.waitingRandOrder = 0;
    player.factoryOrderDatas.clear();
    player.randOrderDatas.clear();
    player.mapOrderData.timeRemaining.clear();
    for (int number = 1; number <= kMapSlotCount; ++number) {
        // The slot is const but its members refer to the record, so these writes reach it.
        const auto slot = player.mapOrderData.Slot(number);
        slot.order.reset();
        slot.cancelled = false;
    }
}

}  // namespace brevanta::prestige
