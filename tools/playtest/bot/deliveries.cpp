/*
 * Decides, one step at a time, what to do about deliveries. A taken order comes before everything
 * else; without one, the bot looks at the map's offers while it still wants fame, waits until the
 * best one is safe, and takes it. Each step reads the player's record afresh and returns whether
 * it acted, so a tap that fails is simply tried again on a later step. Reserve reports the
 * materials that this plan depends on.
 */
#include "playtest/bot/deliveries.h"

#include <limits>

#include <fmt/core.h>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "engine/gfx/canvas.h"
#include "factory/top_bar.h"
#include "orders/map/map_popup.h"
#include "orders/map/prestige_goal.h"
#include "orders/order_rules.h"
#include "orders/supplies.h"
#include "playtest/bot/forecast.h"
#include "tutorial/tutorial.h"

namespace brevanta::playtest {
namespace {

/// The share of an order's time that may go on waiting for materials. The rest is for crafting.
constexpr double kSafeShare = 0.5;
constexpr double kSecondsBetweenLooks = 180;

// Fame is wanted once the house level opens the map, and until the prestige goal has both its fame
// and its machine.
bool WantsFame() {
    const PrestigeGoal goal = PrestigeGoal::Of(Player(), Current<CityTable>());
    return Player().houseValue.level >= TopBar::openMapUnlock && (!goal.HasFame() || !goal.machine);
}

bool CanPayForNewOffers() {
    return tutorial::IsDone() && Player().gem.value >= MapPopup::gemToRefresh;
}

// A negative index or an expired timer means the offers in the record cannot be relied on.
bool AreOffersStale() {
    return Player().currentInListOrder < 0 || SecondsLeft(Player().mapOrderData.timeRemaining) <= 0;
}

bool IsSafe(const FactoryOrderData& offer) {
    // An offer with 3600 seconds to finish is safe if its materials take at most 1800. An infinite
    // forecast fails for any finite deadline.
    return Forecast::For(NeedOf(offer)).seconds <= kSafeShare * offer.timeToFinish;
}

}  // namespace

bool Deliveries::Step() {
    if (!Player().factoryOrderDatas.empty()) return WorkOnTakenOrder();
    if (!WantsFame()) return false;
    if (AreOffersStale()) return LookAtOffers(false);
    const int slot = BestSlot();
    // No usable offer is left, so gems buy new ones if there are enough.
    if (slot == 0) return CanPayForNewOffers() && LookAtOffers(true);
    return IsSafe(*Player().mapOrderData.Slot(slot).order) && Take(slot);
}

MaterialAmounts Deliveries::Reserve() const {
    if (!Player().factoryOrderDatas.empty()) return NeedOf(Player().factoryOrderDatas.front());
    // Follows the same choice as Step, so that materials are saved for the offer that Step would
    // take.
    const int slot = WantsFame() ? BestSlot() : 0;
    return slot != 0 ? NeedOf(*Player().mapOrderData.Slot(slot).order) : MaterialAmounts{};
}

int Deliveries::BestSlot() const {
    int best = 0;
    double soonest = std::numeric_limits<double>::infinity();
    for (int slot = 1; slot <= kMapSlotCount; ++slot) {
        const MapOrderData::SlotFields offer = Player().mapOrderData.Slot(slot);
        if (!offer.order || offer.cancelled) continue;
        // Orders taken before are passed over only while new offers can be paid for. Otherwise
        // they are candidates again, or the bot might have nothing left to do.
        if (taken_.contains(offer.order->id) && CanPayForNewOffers()) continue;
        const double seconds = Forecast::For(NeedOf(*offer.order)).seconds;
        // Starting from infinity, this also drops offers whose materials cannot be made. Of equal
        // offers the lower slot wins.
        if (seconds >= soonest) continue;
        soonest = seconds;
        best = slot;
    }
    return best;
}

bool Deliveries::LookAtOffers(bool paysForNew) {
    // The next look is put off only if the map button could be tapped; a failed tap may be
    // repeated at once.
    if (Hand::PlaySeconds() < nextLook_ || !hand_.Tap("openMapButton")) return false;
    nextLook_ = Hand::PlaySeconds() + kSecondsBetweenLooks;
    return !paysForNew || (hand_.Tap("gemRefreshButton") && hand_.Tap("confirmRefreshButton"));
}

bool Deliveries::Take(int slot) {
    // The taps depend on each other, and && stops at the first that fails.
    return hand_.Tap("openMapButton") && hand_.Tap(fmt::format("order{}Transform", slot)) &&
           hand_.Tap("takeOrderButton", 1);
}

bool Deliveries::WorkOnTakenOrder() {
    const FactoryOrderData& order = Player().factoryOrderDatas.front();
    // Runs on every step for the same order, which a set absorbs. It also records an order that
    // was already taken when the bot started.
    taken_.insert(order.id);
    if (IsReadyToShip(order)) return ShowTakenOrder() && hand_.Tap("orderInfoShippingButton");
    for (int i = 0; i < std::ssize(order.factoryOrderTaskDatas); ++i) {
        // Crafts the first task whose materials are all there, even if the order as a whole still
        // lacks some.
        if (Supplies(Player()).CanFinish(order.factoryOrderTaskDatas[i])) return Craft(i);
    }
    return false;
}

bool Deliveries::Craft(int taskIndex) {
    // Controls are numbered from 1, so index 0 is "Task1".
    if (!ShowTakenOrder() || !hand_.Tap(fmt::format("Task{}", taskIndex + 1)) || !hand_.Tap("FinishButton"))
        return false;
    const Object* machine = Hand::Find("craftMachine");
    // The machine's place is looked up only now, after the taps that lead to it.
    if (!machine || !hand_.Drag("material1", Flipped(ScreenRect(*machine).Center()))) return false;
    hand_.Wait(Hand::kGlance);
    return hand_.Tap("completeButton");
}

bool Deliveries::ShowTakenOrder() {
    // Taps only if the order is not in view yet.
    return Player().isViewOrder || hand_.Tap("orderInfoAvatar");
}

}  // namespace brevanta::playtest
