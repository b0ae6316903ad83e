/*
 * Loads the building prices from data/buildings.json on construction and works out from them what
 * an upgrade step costs.
 */
#include "factory/building_table.h"

#include <algorithm>
#include <cmath>

#include "engine/base/table.h"

namespace brevanta {
namespace {

/// The output upgrade's costs begin one power higher than the others'.
constexpr int kOutputUpgrade = 3;

BuildingTable::Upgrade ReadUpgrade(const Table& upgrade) {
    return {upgrade["buyCost"].Number(), upgrade["initCost"].Float(), upgrade["costCoefficient"].Float()};
}

}  // namespace

BuildingTable::BuildingTable() {
    const Table table = Table::Load("data/buildings.json");
    std::ranges::transform(table["mainHouseGems"].List(kTopMainHouseLevel), mainHouseGems.begin(),
                           &Table::Int);
    std::ranges::transform(table["upgrades"].List(kFactoryUpgradeCount), upgrades.begin(), ReadUpgrade);
    maxLevel = table["maxLevel"].Int();
    pictureLevels = table["pictureLevels"].ListOf(&Table::Int);
}

double BuildingTable::UpgradeCost(int number, int level) const {
    // Upgrades are numbered from 1, so at() throws for 0 as well as for a number past the last.
    const Upgrade& upgrade = upgrades.at(number - 1);
    if (level == 0) return upgrade.buyCost;
    // With initCost 100 and costCoefficient 2, the step from level 3 costs 400, as the power is 2,
    // but 800 for upgrade 3.
    const int power = number == kOutputUpgrade ? level : level - 1;
    return upgrade.initCost * std::pow(double{upgrade.costCoefficient}, power);
}

}  // namespace brevanta
