/*
 * Carries out each purchase as a chain of taps in which one failure ends the chain and returns
 * false. MakePurchase acts on a single entry of the list, in the order new machine, factory
 * upgrade, machine levels, main house. TakePrestigeStep goes by the prestige goal instead of the
 * list.
 */
#include "playtest/bot/purchases.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/service_center.h"
#include "factory/map_table.h"
#include "orders/map/prestige_goal.h"
#include "playtest/bot/shopping_list.h"

namespace brevanta::playtest {
namespace {

constexpr std::string_view kUpgradeButton = "upgradeMachineConfirmButton";
/// A hold starts to repeat after a second, so it pays from so many levels on.
constexpr int kFewestLevelsForHold = 8;
constexpr double kHoldDelay = 1, kHoldSecondsPerLevel = 0.1;
/// Until the map has shown the new town and the cover has come down.
constexpr double kPrestigeSeconds = 8;

bool BuyMachine(Hand& hand, int number) {
    const std::string tag = fmt::format("BuyMachine{}", number);
    // Without a buy sign the scenery is tapped instead. That returns true though nothing is bought
    // yet, and a later call can go on from there.
    if (!Hand::Find(tag)) return hand.PanAndTap(fmt::format("Scenery{}", number - kFirstCoveredMachine), 0);
    return hand.PanAndTap(tag) && hand.Tap("newMachineConfirmButton", 2);
}

bool AddLevels(Hand& hand, int number, int count) {
    if (!hand.PanAndTap(fmt::format("Machine{}/Signs/upgradeButton", number))) return false;
    const auto level = [number] { return Player().machineStorage.level[number - 1]; };
    const int start = level();
    // Aims three levels short, to be made up by taps: a count of 10 holds for 1 + 7 * 0.1 = 1.7
    // seconds.
    if (count >= kFewestLevelsForHold)
        hand.Hold(kUpgradeButton, kHoldDelay + (count - 3) * kHoldSecondsPerLevel);
    // Counts from the level really reached: from 5, with 10 wanted and 13 reached by the hold, two
    // taps remain.
    for (int taps = start + count - level(); taps > 0 && hand.Tap(kUpgradeButton, 0); --taps) {
    }
    return level() > start;
}

bool RaiseFactoryUpgrade(Hand& hand, int number) {
    return hand.Tap("gardenUpgradeButton") && (hand.Tap(fmt::format("buyUpgrade{}Button", number)) ||
                                               hand.Tap(fmt::format("upgrade{}Button", number)));
}

bool RaiseMainHouse(Hand& hand) {
    return hand.PanAndTap("_buttonUpgradeMainHouse") && hand.Tap("_buttonAceptUpgradeMainHouse");
}

}  // namespace

bool MakePurchase(Hand& hand) {
    const ShoppingList list = ShoppingList::For(Player());
    if (list.newMachine != 0) return BuyMachine(hand, list.newMachine);
    if (list.factoryUpgrade != 0) return RaiseFactoryUpgrade(hand, list.factoryUpgrade);
    // The first of equal maxima wins: levels 0, 4, 4 buy four levels for machine 2.
    const auto most = std::ranges::max_element(list.levels);
    if (*most > 0) return AddLevels(hand, static_cast<int>(most - list.levels.begin()) + 1, *most);
    return list.raisesMainHouse && RaiseMainHouse(hand);
}

bool TakePrestigeStep(Hand& hand) {
    const PrestigeGoal goal = PrestigeGoal::Of(Player(), Current<CityTable>());
    return goal.IsOffered() && goal.hasCoins && hand.Tap("openMapButton") && hand.Tap("expandButton") &&
           (hand.Tap("enhanceButton") || hand.Tap("moveButton")) &&
           hand.Tap("PrestigePopup/popup/Panel/confirmButton", kPrestigeSeconds);
}

}  // namespace brevanta::playtest
