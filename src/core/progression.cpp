/*
 * Pure functions that turn stored totals into levels, fractions and remainders. They keep no
 * state, so a level is worked out afresh from the total each time.
 */
#include "core/progression.h"

#include <algorithm>
#include <numeric>

#include "engine/base/math.h"

namespace brevanta::progression {
namespace {

constexpr double kFirstHouseStep = 150;
constexpr double kHouseStepGrowth = 300;
constexpr std::array<double, 9> kExpSteps{40, 46, 74, 110, 155, 210, 276, 354, 455};

float UpgradeFraction(int level, float percentPerLevel) {
    return static_cast<float>(level) * percentPerLevel * 0.01f;
}

}  // namespace

// Each level is wider than the one before by 300 times that one's number: 0 to 150, 150 to 600,
// 600 to 1650. A value of 700 is thus level 3, and exactly 150 is already level 2.
HouseLevel HouseLevelAt(double houseValue) {
    HouseLevel reached{.level = 1, .lower = 0, .upper = kFirstHouseStep};
    while (houseValue >= reached.upper && reached.level < kTopHouseLevel) {
        const double step = reached.upper - reached.lower + kHouseStepGrowth * reached.level;
        reached = {.level = reached.level + 1, .lower = reached.upper, .upper = reached.upper + step};
    }
    return reached;
}

// Takes the steps off one by one: 100 less 40 and 46 leaves 14, which is level 3 with 14 of 74.
ExpLevel ExpLevelAt(double exp) {
    int level = 0;
    for (const double step : kExpSteps) {
        ++level;
        if (exp < step) return {level, exp, step};
        exp -= step;
    }
    return {level, exp, 2 * kExpSteps.back()};
}

float Progress(double part, double whole) {
    return Clamp01(SaturateToFloat(part / whole));
}

double HouseValueFromMachine(int machineId, int level) {
    return level + machineId * 50.0 - 38;
}

double HouseValueFromGarden(int upgradeId, int level) {
    return level + upgradeId * 5.0 + 15;
}

float FactoryUpgrade1Value(int level) {
    return UpgradeFraction(level, 1.2f);
}

float FactoryUpgrade2Value(int level) {
    return UpgradeFraction(level, 1.5f);
}

float FactoryUpgrade4Value(int level) {
    return UpgradeFraction(level, 2);
}

int FameBeyond(int fameCount, int prestige) {
    // The clamp keeps the sum inside the table. With 25 fame, 2 steps leave 5 and 3 steps leave
    // -5.
    const int steps = std::clamp<int>(prestige, 0, kPrestigeSteps.size());
    return fameCount - std::accumulate(kPrestigeSteps.begin(), kPrestigeSteps.begin() + steps, 0);
}

int FameForStep(int prestigeCount) {
    return kPrestigeSteps[std::clamp(prestigeCount, 0, kLastPrestige)];
}

}  // namespace brevanta::progression
