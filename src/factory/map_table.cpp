/*
 * Loads the factory maps from a data table and picks the one for a prestige count. The constructor
 * reads the whole list, and At then serves from memory, so CurrentMap costs only a lookup.
 */
#include "factory/map_table.h"

#include <algorithm>

#include "core/service_center.h"
#include "engine/base/table.h"

namespace brevanta {
namespace {

FactoryMap::Plant ReadPlant(const Table& plant) {
    return {plant["sprite"].String(), plant["at"].Point(), plant["scale"].Float()};
}

FactoryMap ReadMap(const Table& table) {
    FactoryMap map;
    map.name = table["name"].String();
    map.house = table["house"].Point();
    std::ranges::transform(table["machines"].List(kMaterialCount), map.machines.begin(), &Table::Point);
    std::ranges::transform(table["upgrades"].List(kFactoryUpgradeCount), map.upgrades.begin(), &Table::Point);
    std::ranges::transform(table["scenery"].List(kSceneryCount), map.scenery.begin(), &Table::String);
    map.foliage = table["foliage"].ListOf(ReadPlant);
    map.presents = table["presents"].ListOf([](const Table& point) { return point.Point(); });
    if (map.presents.empty()) table["presents"].Fail("expected at least one point");
    // The upper bound is the number of points, so this must follow the reading of presents.
    map.presentsAtSea = table["presentsAtSea"].IntBetween(0, static_cast<int>(map.presents.size()));
    return map;
}

}  // namespace

MapTable::MapTable() {
    const Table list = Table::Load("data/maps.json")["maps"];
    maps = list.ListOf(ReadMap);
    if (maps.empty()) list.Fail("expected at least one map");
}

const FactoryMap& MapTable::At(int prestigeCount) const {
    // Counts 0 to 2 give map 0 and 3 to 5 give map 1. With three maps, count 9 gives index 3,
    // clamped to 2.
    return maps[std::clamp(prestigeCount / kPrestigesPerMap, 0, static_cast<int>(maps.size()) - 1)];
}

const FactoryMap& CurrentMap() {
    return Current<MapTable>().At(Player().prestigeCount);
}

}  // namespace brevanta
