#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/record/materials.h"

namespace brevanta {

class Table;

inline constexpr int kTopMachineLevel = 250;

/// A milestone: what changes from a level on.
struct MachineUnlockSprite {
    int levelUnlock = 0;
    /// The path of a still picture.
    std::string sprite{};
    std::string skin = "1";
    /// Replaces the output factor of the milestone before.
    double revFactor = 1;
    /// The machine that must be owned to go beyond this level; below 1 for none.
    int otherMachineUnlock = 1;
};

/// The last milestone before the first that lies above `level`, or null.
const MachineUnlockSprite* MilestoneAt(const std::vector<MachineUnlockSprite>& milestones, int level);

/// The authored values of one machine.
struct MachineDesign {
    /// The path of its still picture at `level`.
    [[nodiscard]] std::string PictureAt(int level) const;
    [[nodiscard]] std::string SkinAt(int level) const;

    std::string machineName{};
    std::string rig{};
    int materialID = 1;
    double costUnlock = 100;
    /// The cost of leaving level 1, and what each level multiplies it by.
    float initCost = 30;
    float costCoefficient = 1.9f;
    /// The seconds of a cycle, and how many each level takes off.
    float initTimeDuration = 3;
    float timeCoefficient = 0.9f;
    /// The output of a cycle, for each level.
    float initRevenue = 3;
    float tapReduceDefault = 0.5f;
    /// In rising order of level.
    std::vector<MachineUnlockSprite> machineUnlockSprites{};
};

struct FactoryMachineFactor {
    int machineID = 1;
    float factor = 1;
};

/// The output factors that factory upgrade 3 unlocks, one to a level.
struct UpgradeFactoryToMachine {
    std::vector<FactoryMachineFactor> factoryMachineFactors;
};

/// The numbers behind production. The run's are `Machines()`.
struct MachineTable {
    static MachineTable Read(const Table& table);

    /// Throws unless `materialID` is from 1 to `kMaterialCount`.
    [[nodiscard]] const MachineDesign& Design(int materialID) const { return designs.at(materialID - 1); }
    /// By how many percent the main house raises output.
    [[nodiscard]] float GetPercentValueByLevelMainHouse(int level) const;

    PerMaterial<MachineDesign> designs;
    /// The coin value of one unit.
    PerMaterial<float> materialGoldFactors{1, 1, 1, 1, 1, 1, 1, 1};
    /// Pickup orders ask for the next machine's material once this many seconds of income would buy it.
    float goldPerSecFactor = 1;
    UpgradeFactoryToMachine upgradeFactoryToMachine;
    /// From level 2 of the main house on.
    std::array<float, 4> arrayPercentValueByLevelMainHouse{};
};

/// data/machines.json.
const MachineTable& Machines();

}  // namespace brevanta
