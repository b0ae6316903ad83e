#pragma once

#include <array>

#include "core/record/player_data.h"

/// The rules of house value, factory upgrades and fame.
namespace brevanta::progression {

// By the number of prestige steps already taken.
template <class T>
using PrestigeTable = std::array<T, kLastPrestige + 1>;
/// The fame that the next step needs.
inline constexpr PrestigeTable<int> kPrestigeSteps{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
/// The coins that the next step costs.
inline constexpr PrestigeTable<double> kPrestigeGolds{100'000, 100'000, 0,       100'000, 100'000,
                                                      0,       100'000, 100'000, 0,       0};
/// What a machine's cycle length is divided by.
inline constexpr PrestigeTable<float> kPrestigeMachineXs{1, 2, 2, 1, 2, 2, 1, 2, 2, 1};

/// Far beyond what play can reach; it bounds the work that an absurd house value causes.
inline constexpr int kTopHouseLevel = 100'000;

/// A house-value level, with the value at which it starts and that at which the next one does.
struct HouseLevel {
    int level = 1;
    double lower = 0;
    double upper = 0;

    bool operator==(const HouseLevel&) const = default;
};

struct ExpLevel {
    int level = 1;
    /// Gathered within the level, out of `maxExp`.
    double exp = 0;
    double maxExp = 0;

    bool operator==(const ExpLevel&) const = default;
};

HouseLevel HouseLevelAt(double houseValue);
ExpLevel ExpLevelAt(double exp);

/// How much of `whole` `part` is, from 0 to 1.
float Progress(double part, double whole);

// The house value gained when a machine (1 to 8) or a factory upgrade (1 to 4) reaches `level`.
double HouseValueFromMachine(int machineId, int level);
double HouseValueFromGarden(int upgradeId, int level);

// The effect of a factory upgrade at `level`, as a fraction.
float FactoryUpgrade1Value(int level);
float FactoryUpgrade2Value(int level);
float FactoryUpgrade4Value(int level);

/// What is left of `fameCount` when the first `prestige` steps have had theirs; below 0 when it is too
/// little.
int FameBeyond(int fameCount, int prestige);
int FameForStep(int prestigeCount);

}  // namespace brevanta::progression
