#pragma once

#include <array>

#include "core/single_instance.h"
#include "engine/anim/particles.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "factory/building_table.h"

namespace brevanta {

/// One level of the main house.
struct MainHouseStat {
    int _levelHouse = 1;
    /// Its picture on the map.
    Handle<Image> _imageHouse;
    int _gemToBuy = 0;
};

/// The house in the middle of the factory. Its levels are bought with gems; they raise the machines' output
/// and bring orders for new styles of room.
class MainHouse : public SingleInstance<MainHouse> {
public:
    static constexpr int _maxLevelHouse = kTopMainHouseLevel;

    [[nodiscard]] static Handle<MainHouse> INSTANCE() { return Instance(); }
    [[nodiscard]] static float GetPercentValueByLevelMainHouse(int level);

    void InitMainHouse();
    void ShowUpgrade();
    /// Buys the next level, if the gems cover it. The caller shows the new number of gems.
    void UpgradeMainHouse();
    void OnUpgradeMainHouseDone() { particleSystemUpgrade->Play(); }

    [[nodiscard]] bool IsHaveGemUpgrade() const;
    [[nodiscard]] bool IsMainHouseMaxLevel() const { return _levelMainHouse == _maxLevelHouse; }
    [[nodiscard]] bool CanUpgrade() const { return !IsMainHouseMaxLevel() && IsHaveGemUpgrade(); }

    void SetUpCurrentAndNextMainHouseStat();
    void UpdateImageMainHouse();

    Handle<Particles> particleSystemUpgrade;
    std::array<MainHouseStat, _maxLevelHouse> _mainHouseStats;
    Handle<Text> _textLevelOnTable;
    Handle<Object> arrowUpgrade;

    int _levelMainHouse = 1;
    MainHouseStat _currentMainHouseStat;
    /// At the top level, the current one.
    MainHouseStat _nextMainHouseStat;

private:
    void OnStart() override { InitMainHouse(); }
    void OnUpdate() override { arrowUpgrade->SetActive(CanUpgrade()); }
};

}  // namespace brevanta
