/*
 * Works out cycle times, outputs, upgrade costs and locks from the machine's authored design and
 * the player's record. Both are held by reference, so each call reads the current values and the
 * objects must outlive the `MachineRules`. Callers pass the level themselves, which lets them ask
 * about a level the machine has not reached. `BaseOutput` feeds both the plain and the boosted
 * output, and the closed-time methods multiply those by the whole cycles that fit.
 */
#include "factory/machines/machine_rules.h"

#include <algorithm>
#include <cmath>

#include "core/progression.h"

namespace brevanta {
namespace {

constexpr float kShortestCycle = 1;
constexpr double kClosedTimeShare = 0.2;

}  // namespace

// With the default design and a prestige factor of 1, level 1 takes 3 - 0.9 = 2.1 seconds; level 3
// would take 0.3 and is held at 1. The floor also catches a negative time at high levels, and
// keeps the divisions by this value in `OutputRate` and `WholeCycles` away from zero.
float MachineRules::CycleSeconds(int level) const {
    const float seconds = design_.initTimeDuration - static_cast<float>(level) * design_.timeCoefficient;
    return std::max(seconds / progression::kPrestigeMachineXs.at(player_.prestigeCount), kShortestCycle);
}

double MachineRules::PlainOutput(int level) const {
    const double base = BaseOutput(level);
    return base + base * table_.GetPercentValueByLevelMainHouse(player_._levelMainHouse) / 100;
}

double MachineRules::BoostedOutput(int level, double boost) const {
    return boost * BaseOutput(level);
}

// A revenue of 3 at level 10 with a milestone factor of 2 gives 60, before the factory upgrade's
// factor.
double MachineRules::BaseOutput(int level) const {
    const MachineUnlockSprite* milestone = MilestoneAt(design_.machineUnlockSprites, level);
    const float output = design_.initRevenue * static_cast<float>(level);
    return (milestone ? milestone->revFactor : 1) * output * FactoryUpgradeFactor();
}

double MachineRules::FactoryUpgradeFactor() const {
    const auto& factors = table_.upgradeFactoryToMachine.factoryMachineFactors;
    const int unlocked = std::min(player_.factoryUpgrade3Level.value, static_cast<int>(factors.size()));
    // Searches back from the last unlocked entry, so the latest one for this machine wins and
    // factors do not multiply up. With entries for machines 1, 2 and 1, upgrade level 3 gives
    // machine 1 the third factor, and level 2 the first.
    for (int i = unlocked - 1; i >= 0; --i) {
        if (factors[i].machineID == design_.materialID) return factors[i].factor;
    }
    return 1;
}

// Before the discount, the default design asks 30 at level 1, 57 at level 2 and 108.3 at level 3.
double MachineRules::UpgradeCost(int level) const {
    const double cost = std::pow(double{design_.costCoefficient}, level - 1) * design_.initCost;
    return cost - cost * progression::FactoryUpgrade1Value(player_.factoryUpgrade1Level.value);
}

int MachineRules::NextMilestoneLevel(int level) const {
    for (const MachineUnlockSprite& milestone : design_.machineUnlockSprites) {
        if (milestone.levelUnlock > level) return milestone.levelUnlock;
    }
    return level;
}

int MachineRules::PreviousMilestoneLevel(int level) const {
    const MachineUnlockSprite* milestone = MilestoneAt(design_.machineUnlockSprites, level);
    return milestone ? milestone->levelUnlock : 1;
}

// The lock named by a milestone holds at exactly its level. At other levels machine 1 is the one
// checked, and a design without milestones is never locked.
int MachineRules::LockingMachine(int level) const {
    const auto& milestones = design_.machineUnlockSprites;
    if (milestones.empty()) return 0;
    const auto here = std::ranges::find(milestones, level, &MachineUnlockSprite::levelUnlock);
    const int other = here == milestones.end() ? 1 : here->otherMachineUnlock;
    return other >= 1 && other <= kMaterialCount && player_.machineStorage.level[other - 1] == 0 ? other : 0;
}

bool MachineRules::CanUpgrade(int level) const {
    return level >= 1 && level < kTopMachineLevel && LockingMachine(level) == 0 &&
           player_.gold.value >= UpgradeCost(level);
}

double MachineRules::ClosedTimeOutput(int level, float seconds) const {
    return WithClosedTimeBonus(PlainOutput(level) * WholeCycles(level, seconds) * kClosedTimeShare);
}

double MachineRules::ClosedTimeOutputFull(int level, float seconds, double boost) const {
    return WithClosedTimeBonus(BoostedOutput(level, boost) * WholeCycles(level, seconds));
}

// For 10 seconds away and a cycle of 2.1, four cycles count and 1.6 seconds are left. The lower
// bound covers a negative time and float rounding.
float MachineRules::ClosedTimeRemainder(int level, float seconds) const {
    return std::max(seconds - CycleSeconds(level) * WholeCycles(level, seconds), 0.f);
}

float MachineRules::WholeCycles(int level, float seconds) const {
    return seconds > 0 ? std::trunc(seconds / CycleSeconds(level)) : 0;
}

double MachineRules::WithClosedTimeBonus(double output) const {
    return output + output * progression::FactoryUpgrade2Value(player_.factoryUpgrade2Level.value);
}

double CoinRate(const MachineTable& table, const PlayerData& player) {
    double rate = 0;
    for (int i = 0; i < kMaterialCount; ++i) {
        const MachineRules machine(table, player, i + 1);
        if (machine.Level() > 0) rate += machine.OutputRate(machine.Level()) * table.materialGoldFactors[i];
    }
    return rate;
}

}  // namespace brevanta
