/*
 * Reads the towns and the machine levels of the prestige steps from a data file, and maps a
 * prestige count to its town.
 */
#include "orders/map/city_table.h"

#include <algorithm>

#include "engine/base/table.h"
#include "factory/machines/machine_table.h"
#include "factory/map_table.h"

namespace brevanta {
namespace {

CityArea ReadArea(const Table& entry) {
    CityArea area{entry["house"].Point(), entry["pins"].ListOf(&Table::Point)};
    if (std::ssize(area.pins) < kMapSlotCount) entry["pins"].Fail("expected a place for each offer");
    return area;
}

}  // namespace

CityTable::CityTable() {
    const Table file = Table::Load("data/city.json");
    std::ranges::transform(file["areas"].List(kMapCount), areas.begin(), ReadArea);
    for (const Table& step : file["prestigeMachineLevel"].List(kLastPrestige)) {
        prestigeMachineLevel.push_back({step["machineID"].IntBetween(1, kMaterialCount),
                                        step["machineLevel"].IntBetween(0, kTopMachineLevel)});
    }
}

// Whole division puts counts 0 to kPrestigesPerMap - 1 in town 1 and the next group in town 2; the
// clamp keeps higher counts in the last town.
int MapNumberAt(int prestigeCount) {
    return std::clamp(prestigeCount / kPrestigesPerMap + 1, 1, kMapCount);
}

}  // namespace brevanta
