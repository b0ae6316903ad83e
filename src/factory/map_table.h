#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/record/player_data.h"
#include "engine/base/math.h"

namespace brevanta {

/// Where things stand on one of the factory's maps, in pixels from its centre.
struct FactoryMap {
    struct Plant {
        std::string sprite;
        Vec2 at{0, 0};
        float scale = 1;
    };

    std::string name;
    Vec2 house{0, 0};
    PerMaterial<Vec2> machines{};
    std::array<Vec2, kFactoryUpgradeCount> upgrades{};
    /// The sprites of the obstacles on the spots of the last machines.
    std::array<std::string, kSceneryCount> scenery;
    std::vector<Plant> foliage;
    /// Where a present may turn up. The first `presentsAtSea` of them are on the water.
    std::vector<Vec2> presents;
    int presentsAtSea = 0;
};

inline constexpr int kPrestigesPerMap = 3;
/// The index of the machine on whose spot the first obstacle stands.
inline constexpr int kFirstCoveredMachine = kMaterialCount - kSceneryCount;

/// data/maps.json. The run's is `Current<MapTable>()`.
struct MapTable {
    MapTable();

    /// The last map also serves every count beyond it.
    [[nodiscard]] const FactoryMap& At(int prestigeCount) const;

    std::vector<FactoryMap> maps;
};

/// The map that the player is on.
const FactoryMap& CurrentMap();

}  // namespace brevanta
