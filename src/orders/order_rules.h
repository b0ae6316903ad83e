#pragma once

#include <string>
#include <vector>

#include "core/record/player_data.h"

// What the order panel and the tutorial ask about the player's orders, and the changes that need no scene.

namespace brevanta {

/// The tutorial's first delivery order, which has no deadline.
inline constexpr int kFirstDeliveryId = kDeliveryIdBase + 1;

[[nodiscard]] constexpr bool IsMapSlot(int number) {
    return number >= 1 && number <= kMapSlotCount;
}

/// The town and the step within it, for the names of analytics events: "Map001_002".
[[nodiscard]] std::string StepLabel(int prestigeCount);

/// The order that the player gets for taking an offer of the map now.
[[nodiscard]] FactoryOrderData TakenCopy(const FactoryOrderData& offer);

/// The last order with this id, or null.
[[nodiscard]] FactoryOrderData* FindOrder(std::vector<FactoryOrderData>& orders, int id);
/// Its place in the list, or -1.
[[nodiscard]] int IndexOfOrder(const std::vector<FactoryOrderData>& orders, int id);

/// Crafted, and no wait for it is left.
[[nodiscard]] inline bool IsTaskDone(const FactoryOrderTaskData& task) {
    return task.finished && task.timeDate.empty();
}
[[nodiscard]] bool IsReadyToShip(const FactoryOrderData& order);

/// A delivery order has been taken, and all its pieces are crafted.
[[nodiscard]] bool IsOrder1Finish(const PlayerData& player);
/// A piece of the delivery order can be crafted now.
[[nodiscard]] bool IsOrder1AnyTaskHighlight(PlayerData& player);
[[nodiscard]] bool IsOrder1AnyTaskHighlightOrFinish(PlayerData& player);
/// A pickup order can be claimed now.
[[nodiscard]] bool IsAnyRandOrderHighlight(PlayerData& player);

/// Drops the taken order, and locks its slot of the map until the offers are replaced.
void GiveUpTakenOrder(PlayerData& player);

/// A claimed order stays in the queue while it is packed. It has been paid for, so it must not come back.
void DropClaimedPickupOrders(PlayerData& player);

}  // namespace brevanta
