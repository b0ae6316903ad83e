#pragma once

#include <array>
#include <vector>

#include "core/record/player_data.h"

namespace brevanta {

inline constexpr int kTopMainHouseLevel = 5;

/// The prices of the main house and the four factory upgrades. The run's is `Current<BuildingTable>()`, from
/// data/buildings.json.
struct BuildingTable {
    struct Upgrade {
        double buyCost = 100;
        float initCost = 1;
        float costCoefficient = 1;
    };

    BuildingTable();

    /// The coins for the step from `level` to the next, of upgrade 1 to 4. From level 0 that is its purchase.
    [[nodiscard]] double UpgradeCost(int number, int level) const;
    [[nodiscard]] bool CanRaise(int number, int level, double coins) const {
        return level < maxLevel && coins >= UpgradeCost(number, level);
    }

    /// The gems for reaching each level.
    std::array<int, kTopMainHouseLevel> mainHouseGems{};
    std::array<Upgrade, kFactoryUpgradeCount> upgrades;
    int maxLevel = 20;
    /// The levels from which an upgrade shows each of its pictures.
    std::vector<int> pictureLevels;
};

}  // namespace brevanta
