/*
 * Pure functions over the player's record: they look orders up, say what can be crafted, claimed
 * or shipped, and make the changes that taking, giving up and claiming an order need. Delivery
 * orders live in `factoryOrderDatas` and pickup orders in `randOrderDatas`, and both share the
 * same search. No view is redrawn from here, so callers refresh the panel themselves.
 */
#include "orders/order_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/record/time_text.h"
#include "factory/map_table.h"
#include "orders/supplies.h"

namespace brevanta {
namespace {

/// For an offer that names no time.
constexpr double kUsualSecondsToFinish = 600;

// Each task is tested by itself, not together with the others, and the first that passes ends the
// search. An empty list gives false.
bool CanFinishAny(PlayerData& player, const std::vector<FactoryOrderData>& orders) {
    const Supplies supplies(player);
    for (const FactoryOrderData& order : orders) {
        for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas) {
            if (supplies.CanFinish(task)) return true;
        }
    }
    return false;
}

bool IsCrafted(const FactoryOrderData& order) {
    return std::ranges::all_of(order.factoryOrderTaskDatas, &FactoryOrderTaskData::finished);
}

}  // namespace

// Both numbers count from 1: a count of 0 gives Map001_001, and a count of `kPrestigesPerMap`
// gives Map002_001.
std::string StepLabel(int prestigeCount) {
    return fmt::format("Map{:03}_{:03}", prestigeCount / kPrestigesPerMap + 1,
                       prestigeCount % kPrestigesPerMap + 1);
}

FactoryOrderData TakenCopy(const FactoryOrderData& offer) {
    FactoryOrderData order = offer;
    order.description.clear();
    order.shipping = true;
    for (FactoryOrderTaskData& task : order.factoryOrderTaskDatas) {
        task.finished = false;
        task.timeDate.clear();
    }
    // An offer of 1 second or less counts as naming no time, so 1 becomes 600 while 2 stays 2.
    order.timeToFinish = offer.timeToFinish > 1 ? offer.timeToFinish : kUsualSecondsToFinish;
    order.finishTimer = order.id == kFirstDeliveryId ? "" : TimeFromNow(order.timeToFinish);
    return order;
}

FactoryOrderData* FindOrder(std::vector<FactoryOrderData>& orders, int id) {
    const int index = IndexOfOrder(orders, id);
    return index < 0 ? nullptr : &orders[index];
}

int IndexOfOrder(const std::vector<FactoryOrderData>& orders, int id) {
    // Counting down from the end finds the latest of several orders with one id. A miss, or an
    // empty list, runs out at -1.
    int index = static_cast<int>(orders.size()) - 1;
    while (index >= 0 && orders[index].id != id) --index;
    return index;
}

bool IsReadyToShip(const FactoryOrderData& order) {
    return std::ranges::all_of(order.factoryOrderTaskDatas, IsTaskDone);
}

bool IsOrder1Finish(const PlayerData& player) {
    return !player.factoryOrderDatas.empty() && IsCrafted(player.factoryOrderDatas.front());
}

bool IsOrder1AnyTaskHighlight(PlayerData& player) {
    return CanFinishAny(player, player.factoryOrderDatas);
}

bool IsOrder1AnyTaskHighlightOrFinish(PlayerData& player) {
    return IsOrder1AnyTaskHighlight(player) || IsOrder1Finish(player);
}

bool IsAnyRandOrderHighlight(PlayerData& player) {
    return CanFinishAny(player, player.randOrderDatas);
}

void GiveUpTakenOrder(PlayerData& player) {
    // The slot must be marked before the next line clears its number.
    if (IsMapSlot(player.currentInListOrder))
        player.mapOrderData.Slot(player.currentInListOrder).cancelled = true;
    player.currentInListOrder = 0;
    player.factoryOrderDatas.clear();
}

void DropClaimedPickupOrders(PlayerData& player) {
    // `at(0)` throws for an order without tasks, so each queued pickup order must hold one.
    std::erase_if(player.randOrderDatas,
                  [](const FactoryOrderData& order) { return order.factoryOrderTaskDatas.at(0).finished; });
}

}  // namespace brevanta
