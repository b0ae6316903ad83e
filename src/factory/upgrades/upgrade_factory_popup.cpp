/*
 * Keeps the upgrade cards and the two entry hints in step with gold and levels, and spends gold to
 * raise a level. UpdateGold redraws all of it, both when gold is notified and when the view opens.
 * Buy and Upgrade both go through RaiseLevel, which pays, raises the level and then notifies, so
 * the cards follow without being redrawn by hand. A changed building picture leaves a flag on its
 * card until PlayPendingNewSkinFx uses it up.
 */
#include "factory/upgrades/upgrade_factory_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "factory/building_table.h"
#include "factory/factory_manager.h"
#include "factory/map_table.h"
#include "factory/upgrades/factory_upgrade.h"
#include "shop/achievements.h"
#include "ui/kit/buttons.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

int LevelOf(int number) {
    return Player().FactoryUpgradeLevel(number).value;
}

bool CanRaise(int number) {
    return Current<BuildingTable>().CanRaise(number, LevelOf(number), Player().gold.value);
}

FactoryUpgrade& Building(int number) {
    return *FactoryManager::Instance()->factoryUpgrades.at(number - 1);
}

void ReportTopLevel(int number) {
    using enum TRACKINGEVENTS;
    constexpr int kMaps = 3;
    constexpr TRACKINGEVENTS kEvents[kFactoryUpgradeCount][kMaps] = {
        {UpgradeCost_Max_Map1, UpgradeCost_Max_Map2, UpgradeCost_Max_Map3},
        {OfflineEarning_Max_Map1, OfflineEarning_Max_Map2, OfflineEarning_Max_Map3},
        {WoodOutput_Max_Map1, WoodOutput_Max_Map2, WoodOutput_Max_Map3},
        {OrderValue_Max_Map1, OrderValue_Max_Map2, OrderValue_Max_Map3}};
    // Integer division groups the prestiges by map: with 5 to a map, counts 0 to 4 give map 0 and
    // 5 to 9 give map 1. Past the third map nothing is reported, since the table has no column for
    // it.
    const int map = Player().prestigeCount / kPrestigesPerMap;
    if (map < kMaps) ServiceCenter::Instance()->AnalyticTracking(kEvents[number - 1][map]);
}

}  // namespace

void UpgradeFactoryPopup::OnStart() {
    Tracking().AddTracking(Player().gold, *this, &UpgradeFactoryPopup::UpdateGold);
    UpdateGold();
}

void UpgradeFactoryPopup::ShowPopup() {
    view->SetActive(true);
    UpdateGold();
}

void UpgradeFactoryPopup::ClosePopup() {
    constexpr float kSlidOut = -360;
    PlaySound(&SoundManager::buttonSound);
    Object& firstChild = view->Child(0);
    // The view is hidden only when the slide has ended. The child then returns to its origin, or
    // the next ShowPopup would open it still slid out.
    Tween::AnchoredMoveY(firstChild, kSlidOut, 0.5f).OnComplete([&firstChild] {
        firstChild.Parent()->SetActive(false);
        firstChild.SetAnchoredPosition({0, 0});
    });
    PlaySound(&SoundManager::popupSound);
}

void UpgradeFactoryPopup::UpdateGold() {
    // ShowCard reaches the buildings through the manager, so without one the cards and hints stay
    // as they are.
    if (!FactoryManager::Instance()) return;
    bool canRaiseAny = false;
    bool ownsAny = false;
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
        ShowCard(number);
        canRaiseAny |= CanRaise(number);
        ownsAny |= LevelOf(number) > 0;
    }
    if (factoryUpgradeArrow) factoryUpgradeArrow->SetActive(canRaiseAny);
    if (factoryUpgradeNotice) factoryUpgradeNotice->SetActive(!ownsAny);
}

// Buy acts at level 0 only and Upgrade only above it, matching the one button that ShowCard leaves
// visible. A first purchase does not count towards the achievement.
void UpgradeFactoryPopup::Buy(int number) {
    PlaySound(&SoundManager::buttonSound);
    if (LevelOf(number) == 0) RaiseLevel(number);
}

void UpgradeFactoryPopup::Upgrade(int number) {
    PlaySound(&SoundManager::buttonSound);
    if (LevelOf(number) == 0 || !RaiseLevel(number)) return;
    CountAchievement(UpgradeGardenAchievement(number));
    // The level is read again after the raise: with a top of 10, the step from 9 to 10 is reported
    // and the step from 8 to 9 is not.
    if (LevelOf(number) >= Current<BuildingTable>().maxLevel) ReportTopLevel(number);
}

void UpgradeFactoryPopup::PlayPendingNewSkinFx() {
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
        // Reading the flag also clears it, so several new pictures gained while the map was hidden
        // give one effect.
        if (std::exchange(cards[number - 1].upgradeNewSkin, false)) Building(number).PlayNewSkinFx();
    }
}

bool UpgradeFactoryPopup::RaiseLevel(int number) {
    if (!CanRaise(number)) return false;
    PlayerData& player = Player();
    IntTracking& level = player.FactoryUpgradeLevel(number);
    // The price belongs to the level being left, so it must be taken before the increment.
    player.gold.value -= Current<BuildingTable>().UpgradeCost(number, level.value);
    ++level.value;

    // This has to come before the level is notified. UpdateLevel is registered for that and would
    // swap the sprite itself, so this call would see no change and the effect would be lost. It
    // also lets the redrawn card pick up the new sprite.
    if (Building(number).UpdateCurrentSprite()) {
        cards[number - 1].upgradeNewSkinFx->Play();
        cards[number - 1].upgradeNewSkin = true;
    }
    Tracking().UpdateObject(player.gold);
    Tracking().UpdateObject(level);
    ServiceCenter::Instance()->AddHouseValueFromGarden(number, level.value);
    Tracking().UpdateObject(player.houseValue);
    return true;
}

void UpgradeFactoryPopup::ShowCard(int number) {
    const BuildingTable& table = Current<BuildingTable>();
    const Card& card = cards[number - 1];
    const int level = LevelOf(number);
    const bool isAtTop = level >= table.maxLevel;

    card.buyUpgradeButton->Owner().SetActive(level == 0);
    card.upgradeButton->Owner().SetActive(level > 0);
    (level == 0 ? card.buyUpgradeButton : card.upgradeButton)->SetInteractable(CanRaise(number));
    Text& cost = *(level == 0 ? card.costBuyText : card.costText);
    // At the top level the table is not asked for a price.
    cost.SetText(isAtTop ? "MAX LEVEL" : FormatAmount(table.UpgradeCost(number, level)));
    kit::ShowPriceIcon(cost, !isAtTop);
    card.levelBar->SetBarValue(level, table.maxLevel);
    card.upgradeImage->sprite = Building(number).GetCurrentSprite();
    // Previews the next level but stops at the last: with a top of 10, level 3 shows the effect of
    // 4, and level 10 that of 10.
    ShowEffect(number, std::min(level + 1, table.maxLevel));
}

void UpgradeFactoryPopup::ShowEffect(int number, int level) {
    using namespace progression;
    const Card& card = cards[number - 1];
    Text& value = *card.upgradeValueText;
    // The effect values are fractions: 0.125 is shown as "-12.5%". Number 3 has no such formula
    // and falls through to the machine factors below.
    if (number == 1) return value.SetText(fmt::format("-{:.1f}%", 100 * FactoryUpgrade1Value(level)));
    if (number == 2) return value.SetText(fmt::format("+{:.1f}%", 100 * FactoryUpgrade2Value(level)));
    if (number == 4) return value.SetText(fmt::format("+{:.0f}%", 100 * FactoryUpgrade4Value(level)));

    const auto& factors = Machines().upgradeFactoryToMachine.factoryMachineFactors;
    // Level 1 is at index 0. Past the end of the list the card keeps the texts it has.
    if (level > std::ssize(factors)) return;
    value.SetText(fmt::format("x{:.1f}", factors[level - 1].factor));
    card.upgradeTitleText->SetText(fmt::format("{} Output", MaterialName(factors[level - 1].machineID)));
}

}  // namespace brevanta
