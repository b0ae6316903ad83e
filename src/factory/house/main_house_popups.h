#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "factory/house/main_house.h"

namespace brevanta {

/// One picture for each level of the main house.
using HousePictures = std::array<Handle<Object>, kTopMainHouseLevel>;

/// Shows what the next level of the main house brings, and its price.
class UpgradeMainHousePopup : public Component {
public:
    void SetUpUpgradeMainHousePopup(const MainHouse& mainHouse);

    HousePictures _imageMainHouseInUpgradePopups;
    /// The style of room that each level opens.
    HousePictures _imageThemeUnlock;
    /// Its width is the level.
    Handle<Image> _imageCurrentLevelMainHouse;
    Handle<Text> _textLevelCurrentMainHouse;
    Handle<Text> _textMaxLevelMainHouse;
    Handle<Text> _textProductionOutput;
    /// Holds the bar and the two level texts.
    Handle<Object> _rootBarLevelMainHouse;
    Handle<Object> _rootProductionOutput;
    Handle<Object> _textThemeUnlockTitle;
    Handle<Object> _textNotifyLevelMax;
    Handle<Text> _textGemInButtonAcept;
    Handle<Button> _buttonAceptUpgradeMainHouse;

private:
    void OnEnable() override;
};

/// Shows off the house that has just been bought.
class UpgradeCongratulationMainHousePopup : public Component {
public:
    void SetImageMainHouseByIndex(int index);

    HousePictures _imagesMainHouse;
};

/// Leads the player from the main house through its offer to the congratulation.
class MainHousePopups : public Component {
public:
    void ShowUpgradeMainHouse(MainHouse& house);
    void AcceptUpgrade();
    void CloseUpgrade();

    /// `index` is the new level, less one.
    void ShowPopupCongratulationUpgradeMainHouse(int index);
    void HidePopupCongratulationUpgradeMainHouse();

    Handle<UpgradeMainHousePopup> upgradeMainHousePopup;
    Handle<UpgradeCongratulationMainHousePopup> upgradeCongratulationMainHousePopup;
    Handle<MainHouse> currentMainHouse;
};

}  // namespace brevanta
