/*
 * Leads the purchase of a main house level from offer to congratulation. ShowUpgradeMainHouse
 * remembers the house and fills the popup before showing it, so it has to come before
 * AcceptUpgrade, which buys through that house. The house itself then calls for the
 * congratulation. The offer locks the map's panning when it is enabled, and closing either popup
 * unlocks it.
 */
#include "factory/house/main_house_popups.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/buttons.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

// ShowOnly counts the pictures from 1, so this matches none and hides them all.
constexpr int kNoLevel = 0;
/// Where the finished house stands, with nothing beside it.
constexpr Vec2 kFinishedHouseAt{0, 44};

void ShowOnly(const HousePictures& pictures, int level) {
    // The counter is compared before it is raised: level 3 shows the third picture and switches
    // the others off.
    for (int shows = 1; const Handle<Object>& picture : pictures) picture->SetActive(shows++ == level);
}

}  // namespace

void UpgradeMainHousePopup::SetUpUpgradeMainHousePopup(const MainHouse& mainHouse) {
    const int level = mainHouse._levelMainHouse;
    const bool isAtTop = mainHouse.IsMainHouseMaxLevel();
    const MainHouseStat& next = mainHouse._nextMainHouseStat;

    Object& bar = _imageCurrentLevelMainHouse->Owner();
    // Level 2 of 5 gives a width of 0.4. Without the cast the integer division would give 0 for
    // each level below the top.
    bar.SetScale({static_cast<float>(level) / MainHouse::_maxLevelHouse, bar.Scale().y});
    _textLevelCurrentMainHouse->SetText("Lv." + std::to_string(level));
    _textMaxLevelMainHouse->SetText(std::to_string(MainHouse::_maxLevelHouse));
    _textProductionOutput->SetText(
        "+" + FormatDecimal(MainHouse::GetPercentValueByLevelMainHouse(level + 1)) + "%");
    _textGemInButtonAcept->SetText(isAtTop ? "MAX" : std::to_string(next._gemToBuy));
    kit::ShowPriceIcon(*_textGemInButtonAcept, !isAtTop);
    // At the top level the next stat is the current one, so the finished house is shown.
    ShowOnly(_imageMainHouseInUpgradePopups, next._levelHouse);
    ShowOnly(_imageThemeUnlock, isAtTop ? kNoLevel : next._levelHouse);

    for (const Handle<Object>& part :
         {_rootBarLevelMainHouse, _rootProductionOutput, _textThemeUnlockTitle}) {
        part->SetActive(!isAtTop);
    }
    _textNotifyLevelMax->SetActive(isAtTop);
    if (isAtTop) _imageMainHouseInUpgradePopups.back()->SetAnchoredPosition(kFinishedHouseAt);
}

void UpgradeMainHousePopup::OnEnable() {
    LockPanning();
}

void UpgradeCongratulationMainHousePopup::SetImageMainHouseByIndex(int index) {
    // The index is the new level less one, so 2 shows the third picture. An index past the end
    // shows the last.
    ShowOnly(_imagesMainHouse, std::min(index + 1, kTopMainHouseLevel));
}

void MainHousePopups::ShowUpgradeMainHouse(MainHouse& house) {
    Log::Warning(">>>>> Show Upgrade MainHouse");
    currentMainHouse = house;
    upgradeMainHousePopup->SetUpUpgradeMainHousePopup(house);
    // The button is set only on opening; UpgradeMainHouse tests the level and the gems again when
    // it is pressed.
    upgradeMainHousePopup->_buttonAceptUpgradeMainHouse->SetInteractable(house.CanUpgrade());
    upgradeMainHousePopup->Owner().SetActive(true);
}

void MainHousePopups::AcceptUpgrade() {
    CloseUpgrade();
    currentMainHouse->UpgradeMainHouse();
    // This comes after the purchase, so that the top bar shows the gems that are left.
    FactorySceneUI::Instance()->topBar->ShowGemsAtOnce();
}

void MainHousePopups::CloseUpgrade() {
    UnlockPanning();
    upgradeMainHousePopup->Owner().SetActive(false);
}

void MainHousePopups::ShowPopupCongratulationUpgradeMainHouse(int index) {
    upgradeCongratulationMainHousePopup->Owner().SetActive(true);
    upgradeMainHousePopup->Owner().SetActive(false);
    upgradeCongratulationMainHousePopup->SetImageMainHouseByIndex(index);
}

void MainHousePopups::HidePopupCongratulationUpgradeMainHouse() {
    UnlockPanning();
    upgradeCongratulationMainHousePopup->Owner().SetActive(false);
    // UpgradeMainHouse has already set this effect to play shortly after the purchase; it plays
    // again once the congratulation is closed.
    currentMainHouse->OnUpgradeMainHouseDone();
}

}  // namespace brevanta
