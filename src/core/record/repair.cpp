/*
 * Forces the numbers and lists of a player record into fixed ranges, changing the record in place.
 * Repair treats a few loose fields itself and then runs one pass each for the factory, the
 * scenery, the orders and the rewards. Counts and levels get both a lower and an upper limit,
 * while amounts are only kept from going below zero.
 */
#include <algorithm>

#include "core/record/player_data.h"

namespace brevanta {
namespace {

/// Leaves room to count on without overflowing.
constexpr int kLargestCount = 1'000'000'000;
/// Far above any level or multiplier in the game, and small enough to loop over.
constexpr int kLargestLevel = 100'000;

void Clamp(int& value, int min, int max) {
    value = std::clamp(value, min, max);
}

// The fold runs Clamp on each argument in turn, so -5 becomes 0 and 2,000,000,000 becomes
// 1,000,000,000. Clamp binds to int&, so other integer types will not compile here.
template <class... Ints>
void RepairCounts(Ints&... counts) {
    (Clamp(counts, 0, kLargestCount), ...);
}

// The explicit type lets the int 0 stand beside a double or float; without it std::max could not
// deduce one common type.
template <class... Numbers>
void RepairAmounts(Numbers&... amounts) {
    ((amounts = std::max<Numbers>(amounts, 0)), ...);
}

template <class T>
void Shorten(std::vector<T>& list, int most) {
    // Entries are dropped from the back. The test matters because resize alone would also lengthen
    // a shorter list with default entries.
    if (std::ssize(list) > most) list.resize(most);
}

void RepairMaterials(MaterialAmounts& amounts) {
    for (double& amount : amounts) RepairAmounts(amount);
}

/// An order with no task can be neither shown nor finished.
bool IsVoid(const FactoryOrderData& order) {
    return order.factoryOrderTaskDatas.empty();
}

// Expects an order that still has a task; callers drop void ones first. Customers and maps are
// numbered from 1, so a 0 becomes 1.
void RepairOrder(FactoryOrderData& order) {
    Clamp(order.customerId, 1, kCustomerCount);
    Clamp(order.map, 1, kMapCount);
    RepairCounts(order.id, order.gem, order.houseValue, order.theme);
    RepairAmounts(order.coin, order.timeToFinish);
    Shorten(order.factoryOrderTaskDatas, kMostTasks);
    for (FactoryOrderTaskData& task : order.factoryOrderTaskDatas) RepairMaterials(task.materials);
}

void RepairOrderList(std::vector<FactoryOrderData>& orders, int most) {
    // Void orders go before the cut, so they cannot take the place of good ones. With room for one
    // and a void order ahead of a good one, the good one stays.
    std::erase_if(orders, IsVoid);
    Shorten(orders, most);
    std::ranges::for_each(orders, RepairOrder);
}

void RepairOrders(PlayerData& player) {
    RepairOrderList(player.factoryOrderDatas, 1);
    RepairOrderList(player.randOrderDatas, kMostPickupOrders);
    for (int slot = 1; slot <= kMapSlotCount; ++slot) {
        std::optional<FactoryOrderData>& order = player.mapOrderData.Slot(slot).order;
        if (order && IsVoid(*order)) order.reset();
        // Tested again because the line above may just have emptied the slot.
        if (order) RepairOrder(*order);
    }
    // A number outside 0 to kMapSlotCount becomes -1, not the nearest slot, which would point at
    // an order that was never chosen.
    if (player.currentInListOrder < 0 || player.currentInListOrder > kMapSlotCount) {
        player.currentInListOrder = -1;
    }
    RepairCounts(player.prevOrderId, player.prevRandOrderId, player.totalOrderFinish, player.currentMapOrder,
                 player.waitingRandOrder, player.totalPerfectOrder, player.fameCount);
}

void RepairFactory(PlayerData& player) {
    Clamp(player.prestigeCount, 0, kLastPrestige);
    Clamp(player.level, 1, kLargestLevel);
    Clamp(player.houseValue.level, 1, kLargestLevel);
    Clamp(player._levelMainHouse, 1, kLargestLevel);
    for (int& level : player.machineStorage.level) Clamp(level, 0, kLargestLevel);
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
        Clamp(player.FactoryUpgradeLevel(number).value, 0, kLargestLevel);
    }
    RepairMaterials(player.material.materials);
    RepairMaterials(player.machineStorage.materials);
}

void RepairScenery(PlayerData& player) {
    using State = StateDeitalForestElementEnum;
    int index = 0;
    for (DetailForestElementStat& piece : player._listDetailForestElementStat) {
        // Renumbered from the position in the list, so gaps and duplicates disappear.
        piece._index = index++;
        State& state = piece.stateDeitalForestElementEnum;
        // The range test relies on the enumerators being declared in order, with these two as the
        // first and last.
        if (state < State::notdestroyed || state > State::alwaysdestructed) state = State::notdestroyed;
    }
}

void RepairRewards(PlayerData& player) {
    // Pointers, because a braced list of the boosters themselves would hold copies and the repair
    // would be lost.
    for (auto* boosters : {&player.haveBoosters, &player.usingBoosters}) {
        for (BoosterData& booster : *boosters) {
            Clamp(booster.x, 0, kLargestLevel);
            RepairAmounts(booster.dRemainingSeconds);
        }
    }
    for (AchievementData& achievement : player.achievements) {
        RepairCounts(achievement.rewarded);
        RepairAmounts(achievement.count);
    }
    // Here -1 is a legal value and must survive, unlike in the other counts.
    Clamp(player.questData.id, -1, kLargestCount);
    RepairCounts(player.questData.count, player.totalAchievement, player.offerCount,
                 player.starterPackShowCount, player.specialPackShowCount);
}

}  // namespace

void Repair(PlayerData& player) {
    RepairCounts(player.gem.value, player.tutorialStep);
    RepairAmounts(player.gold.value, player.houseValue.value, player.prestigeX, player.onscreenTimer,
                  player.roomOfflineTime);
    RepairFactory(player);
    RepairScenery(player);
    RepairOrders(player);
    RepairRewards(player);
}

}  // namespace brevanta
