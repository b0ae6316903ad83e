#pragma once

#include "core/record/player_data.h"
#include "factory/machines/machine_table.h"

namespace brevanta {

/// The arithmetic of one machine for one player. It only reads, and needs no scene:
///
///     MachineRules(Machines(), Player(), 3).UpgradeCost(10)
class MachineRules {
public:
    MachineRules(const MachineTable& table, const PlayerData& player, int materialID)
        : table_(table), player_(player), design_(table.Design(materialID)) {}

    [[nodiscard]] const MachineDesign& Design() const { return design_; }
    /// As the record has it; 0 until the machine is bought.
    [[nodiscard]] int Level() const { return player_.machineStorage.level[design_.materialID - 1]; }

    /// Never below one second.
    [[nodiscard]] float CycleSeconds(int level) const;
    /// The output of a cycle with the main house's percent and no booster. Orders are sized by it.
    [[nodiscard]] double PlainOutput(int level) const;
    /// What a cycle really makes: `boost` (see `OutputMultiplier`) counts, and the main house does not.
    [[nodiscard]] double BoostedOutput(int level, double boost) const;
    /// `PlainOutput` for each second.
    [[nodiscard]] double OutputRate(int level) const { return PlainOutput(level) / CycleSeconds(level); }

    /// The coins for the step from `level` to the next.
    [[nodiscard]] double UpgradeCost(int level) const;
    /// The first milestone's level above `level`, or `level` when there is none.
    [[nodiscard]] int NextMilestoneLevel(int level) const;
    /// The level of the last milestone reached, or 1.
    [[nodiscard]] int PreviousMilestoneLevel(int level) const;
    /// The machine that has to be bought before this one can leave `level`, or 0.
    [[nodiscard]] int LockingMachine(int level) const;
    /// Bought, below the top level, not locked, and the coins are there.
    [[nodiscard]] bool CanUpgrade(int level) const;

    // For the whole cycles in a time away: a fifth of the plain output, or all of the boosted one.
    [[nodiscard]] double ClosedTimeOutput(int level, float seconds) const;
    [[nodiscard]] double ClosedTimeOutputFull(int level, float seconds, double boost) const;
    /// What is left of `seconds` after the whole cycles.
    [[nodiscard]] float ClosedTimeRemainder(int level, float seconds) const;

private:
    [[nodiscard]] double BaseOutput(int level) const;
    [[nodiscard]] double FactoryUpgradeFactor() const;
    [[nodiscard]] float WholeCycles(int level, float seconds) const;
    [[nodiscard]] double WithClosedTimeBonus(double output) const;

    const MachineTable& table_;
    const PlayerData& player_;
    const MachineDesign& design_;
};

/// The coin value of what the bought machines make in a second, without boosters.
double CoinRate(const MachineTable& table, const PlayerData& player);

}  // namespace brevanta
