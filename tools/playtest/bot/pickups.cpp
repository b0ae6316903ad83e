/*
 * Picks the pickup order that costs the reserve the least time and claims it by tapping its task
 * and then the claim button. Orders that can't be finished from the present supplies are left out.
 */
#include "playtest/bot/pickups.h"

#include <fmt/core.h>

#include "core/service_center.h"
#include "orders/supplies.h"
#include "playtest/bot/forecast.h"

namespace brevanta::playtest {
namespace {

// If the reserve alone takes 100 seconds and both together 115, the delay is 15.
double DelayTo(const MaterialAmounts& reserve, const FactoryOrderData& pickup) {
    MaterialAmounts both = NeedOf(pickup);
    for (int i = 0; i < kMaterialCount; ++i) both[i] += reserve[i];
    return Forecast::For(both).seconds - Forecast::For(reserve).seconds;
}

/// The order's place in the queue, or -1.
int Choose(const MaterialAmounts& reserve, double longestDelay) {
    int chosen = -1;
    const std::vector<FactoryOrderData>& queue = Player().randOrderDatas;
    // Runs from the back, and an equal delay replaces the earlier choice, so among equals the
    // order nearest the front wins.
    for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i) {
        if (!Supplies(Player()).CanFinish(queue[i].factoryOrderTaskDatas.at(0))) continue;
        const double delay = DelayTo(reserve, queue[i]);
        if (delay > longestDelay) continue;
        longestDelay = delay;
        chosen = i;
    }
    return chosen;
}

}  // namespace

bool ClaimPickup(Hand& hand, const MaterialAmounts& reserve, double longestDelay) {
    if (Choose(reserve, longestDelay) < 0) return false;
    if (Player().isViewOrder && !hand.Tap("nonOrderImage")) return false;
    // Changing the view may have moved the queue up.
    const int place = Choose(reserve, longestDelay);
    // Places count from 0 but the task names from 1.
    return place >= 0 && hand.Tap(fmt::format("Task{}", place + 1)) && hand.Tap("ClaimButton");
}

}  // namespace brevanta::playtest
