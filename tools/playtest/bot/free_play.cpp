/*
 * Tries jobs in a fixed order and does the first that works. In the factory a popup comes first,
 * then prestige, purchases, deliveries and pickup orders, and after them the rewards. A job that
 * succeeds restarts the idle clock through NoteDeed, while dismissing a popup does not. When no
 * job is found, PassTime taps a machine and rests.
 */
#include "playtest/bot/free_play.h"

#include <limits>

#include <fmt/core.h>

#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "playtest/bot/forecast.h"
#include "playtest/bot/pickups.h"
#include "playtest/bot/popups.h"
#include "playtest/bot/purchases.h"
#include "playtest/bot/room_visit.h"
#include "room/room_scene_ui.h"
#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

/// The seconds by which a pickup order may put a delivery off.
constexpr double kHarmlessDelay = 20;
/// After so many idle seconds any pickup order is welcome.
constexpr double kPatience = 60;

constexpr int kTapsInARow = 9;
constexpr double kRestSeconds = 3;

/// The machine that holds up the delivery or else the nearest pickup order, or 0.
int SlowestMachine(const MaterialAmounts& reserve) {
    if (const int slowest = Forecast::For(reserve).slowest) return slowest;
    // Only seconds is set, so slowest stays 0 and is the result when no order lacks anything. The
    // strict comparison below also passes over orders whose forecast is infinite.
    Forecast nearest{std::numeric_limits<double>::infinity()};
    for (const FactoryOrderData& order : Player().randOrderDatas) {
        const Forecast forecast = Forecast::For(NeedOf(order));
        if (forecast.slowest != 0 && forecast.seconds < nearest.seconds) nearest = forecast;
    }
    return nearest.slowest;
}

}  // namespace

void FreePlay::Step() {
    const double start = Hand::PlaySeconds();
    if (FactorySceneUI::Instance()) {
        StepInFactory();
    } else if (RoomSceneUI::Instance() && WorkInRoom(hand_)) {
        NoteDeed();
    }
    // If the clock stood still, nothing above acted or waited, so the glance is what moves time
    // on.
    if (Hand::PlaySeconds() == start) hand_.Wait(Hand::kGlance);
}

void FreePlay::StepInFactory() {
    if (DismissPopup(hand_)) return;
    if (TakePrestigeStep(hand_) || MakePurchase(hand_) || deliveries_.Step() || WorkOnPickups())
        return NoteDeed();
    // A job above can open a dialog and still fail; the next Step then dismisses it.
    if (Modal::IsAnyOpen()) return;
    if (rewards_.Step()) return NoteDeed();
    PassTime();
}

bool FreePlay::IsBored() const {
    return IdleSeconds() > kPatience && Player().factoryOrderDatas.empty();
}

bool FreePlay::WorkOnPickups() {
    return ClaimPickup(hand_, deliveries_.Reserve(),
                       IsBored() ? std::numeric_limits<double>::max() : kHarmlessDelay);
}

void FreePlay::PassTime() {
    // When bored, the empty reserve has nothing missing, so SlowestMachine turns to the pickup
    // orders.
    if (const int machine = SlowestMachine(IsBored() ? MaterialAmounts{} : deliveries_.Reserve())) {
        const std::string name = fmt::format("Machine{}", machine);
        for (int taps = 0; taps < kTapsInARow && hand_.PanAndTap(name, 0); ++taps) {
        }
    }
    hand_.Wait(kRestSeconds);
}

}  // namespace brevanta::playtest
