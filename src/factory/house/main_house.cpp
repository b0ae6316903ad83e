/*
 * Keeps the level of the main house, makes the map show it and sells the next one. InitMainHouse
 * takes the level from the player's record; UpgradeMainHouse charges the gems, writes the new
 * level there and runs InitMainHouse again.
 */
#include "factory/house/main_house.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/log.h"
#include "factory/factory_scene_ui.h"
#include "factory/house/main_house_popups.h"
#include "factory/machines/machine_table.h"

namespace brevanta {

float MainHouse::GetPercentValueByLevelMainHouse(int level) {
    return Machines().GetPercentValueByLevelMainHouse(level);
}

void MainHouse::InitMainHouse() {
    // The level serves as an index below, so a recorded 0 becomes 1 and a 9 becomes 5.
    _levelMainHouse = std::clamp(Player()._levelMainHouse, 1, _maxLevelHouse);
    _textLevelOnTable->SetText(fmt::format("Level\n{}", _levelMainHouse));
    SetUpCurrentAndNextMainHouseStat();
    UpdateImageMainHouse();
}

void MainHouse::ShowUpgrade() {
    FactorySceneUI::Instance()->mainHousePopups->ShowUpgradeMainHouse(*this);
}

bool MainHouse::IsHaveGemUpgrade() const {
    return Player().gem.value >= _nextMainHouseStat._gemToBuy;
}

void MainHouse::UpgradeMainHouse() {
    if (IsMainHouseMaxLevel()) return;
    if (!IsHaveGemUpgrade()) {
        Log::Warning(">>>>> Can't Upgrade Level of MainHouse and Current MainHouse's Level = {}",
                     _levelMainHouse);
        return;
    }
    // The price has to be taken before InitMainHouse, which moves _nextMainHouseStat on to the
    // following level.
    Player().gem.value -= _nextMainHouseStat._gemToBuy;
    Player()._levelMainHouse = _levelMainHouse + 1;
    InitMainHouse();
    // The level is already the new one here: going from 2 to 3 passes 2.
    FactorySceneUI::Instance()->mainHousePopups->ShowPopupCongratulationUpgradeMainHouse(_levelMainHouse - 1);
    CallAfter(RealSeconds{0.1}, [this] { OnUpgradeMainHouseDone(); });
}

void MainHouse::SetUpCurrentAndNextMainHouseStat() {
    _currentMainHouseStat = _mainHouseStats[_levelMainHouse - 1];
    // Levels count from 1 and the array from 0, so the current level is the index of the next
    // stat. At the top it would lie past the end.
    _nextMainHouseStat = IsMainHouseMaxLevel() ? _currentMainHouseStat : _mainHouseStats[_levelMainHouse];
}

void MainHouse::UpdateImageMainHouse() {
    for (const MainHouseStat& stat : _mainHouseStats) {
        stat._imageHouse->Owner().SetActive(stat._levelHouse == _levelMainHouse);
    }
}

}  // namespace brevanta
