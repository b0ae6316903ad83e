#pragma once

#include <array>
#include <vector>

#include "core/record/order_data.h"
#include "factory/prestige/prestige_rules.h"

namespace brevanta {

/// One of the three towns on the order map. Places are pixels from the map's centre.
struct CityArea {
    Vec2 house{0, 0};
    /// Where customers may live.
    std::vector<Vec2> pins;
};

/// data/city.json. The run's is `Current<CityTable>()`.
struct CityTable {
    /// No two pins of the offers stand closer than this.
    static constexpr float kPinSpacing = 100;

    CityTable();

    std::array<CityArea, kMapCount> areas;
    /// Entry n is for the step that is taken from prestige count n.
    std::vector<PrestigeMachineLevel> prestigeMachineLevel;
};

/// The town that a prestige count puts the player in, from 1 to `kMapCount`.
int MapNumberAt(int prestigeCount);

}  // namespace brevanta
