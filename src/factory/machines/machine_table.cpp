/*
 * Reads data/machines.json into a `MachineTable` and looks up what a machine's level gives it.
 * `Machines` reaches the table through `AuthoredMachines`, which loads the file as it is
 * constructed. Reading fixes two orders that the lookups need: designs lie by material, and
 * milestones rise by level.
 */
#include "factory/machines/machine_table.h"

#include <algorithm>

#include "engine/base/run.h"
#include "engine/base/table.h"

namespace brevanta {
namespace {

std::string PictureOf(const std::string& rig, const std::string& skin) {
    return "machines/" + rig + "_" + skin;
}

std::vector<MachineUnlockSprite> ReadMilestones(const Table& list, const std::string& rig) {
    // Carries the last level read from entry to entry, so that each milestone has to lie above the
    // one before: after 25, the next is asked for between 26 and 250. `MilestoneAt` and
    // `NextMilestoneLevel` stop at the first higher level and would give wrong answers on an
    // unsorted list.
    int below = 0;
    return list.ListOf([&](const Table& entry) {
        MachineUnlockSprite milestone;
        milestone.levelUnlock = below = entry["levelUnlock"].IntBetween(below + 1, kTopMachineLevel);
        milestone.skin = entry["skin"].String();
        milestone.sprite = PictureOf(rig, milestone.skin);
        milestone.revFactor = entry["revFactor"].Number();
        // An entry without this key keeps the default of 1, which names the first machine; no lock
        // has to be written as 0.
        if (const auto other = entry.Find("otherMachineUnlock")) {
            milestone.otherMachineUnlock = other->IntBetween(0, kMaterialCount);
        }
        return milestone;
    });
}

MachineDesign ReadDesign(const Table& entry, int materialID) {
    const std::string rig = entry["rig"].String();
    return {.machineName = entry["machineName"].String(),
            .rig = rig,
            .materialID = materialID,
            .costUnlock = entry["costUnlock"].Number(),
            .initCost = entry["initCost"].Float(),
            .costCoefficient = entry["costCoefficient"].Float(),
            .initTimeDuration = entry["initTimeDuration"].Float(),
            .timeCoefficient = entry["timeCoefficient"].Float(),
            .initRevenue = entry["initRevenue"].Float(),
            .tapReduceDefault = entry["tapReduceDefault"].Float(),
            .machineUnlockSprites = ReadMilestones(entry["milestones"], rig)};
}

FactoryMachineFactor ReadFactor(const Table& entry) {
    return {entry["machineID"].IntBetween(1, kMaterialCount), entry["factor"].Float()};
}

template <std::size_t kCount>
void ReadFloats(const Table& list, std::array<float, kCount>& values) {
    // The transform writes one value for each entry and checks no bounds itself, so the list is
    // asked for with the array's own size.
    std::ranges::transform(list.List(kCount), values.begin(), &Table::Float);
}

struct AuthoredMachines {
    MachineTable table = MachineTable::Read(Table::Load("data/machines.json"));
};

}  // namespace

// With milestones at 10, 25 and 50, level 30 gives the one at 25 and level 9 gives null. The
// pointer leads into the caller's vector and lasts only while that is unchanged.
const MachineUnlockSprite* MilestoneAt(const std::vector<MachineUnlockSprite>& milestones, int level) {
    const MachineUnlockSprite* reached = nullptr;
    for (const MachineUnlockSprite& milestone : milestones) {
        if (milestone.levelUnlock > level) break;
        reached = &milestone;
    }
    return reached;
}

std::string MachineDesign::PictureAt(int level) const {
    return PictureOf(rig, SkinAt(level));
}

std::string MachineDesign::SkinAt(int level) const {
    const MachineUnlockSprite* milestone = MilestoneAt(machineUnlockSprites, level);
    return milestone ? milestone->skin : "1";
}

MachineTable MachineTable::Read(const Table& table) {
    MachineTable read;
    const std::vector<Table> entries = table["machines"].List(kMaterialCount);
    // The place in the file decides the material: entry 0 becomes material 1, the same shift that
    // `Design` undoes.
    for (int i = 0; i < kMaterialCount; ++i) read.designs[i] = ReadDesign(entries[i], i + 1);
    ReadFloats(table["materialGoldFactors"], read.materialGoldFactors);
    read.goldPerSecFactor = table["goldPerSecFactor"].Float();
    read.upgradeFactoryToMachine.factoryMachineFactors = table["factoryMachineFactors"].ListOf(ReadFactor);
    ReadFloats(table["arrayPercentValueByLevelMainHouse"], read.arrayPercentValueByLevelMainHouse);
    return read;
}

float MachineTable::GetPercentValueByLevelMainHouse(int level) const {
    constexpr int kFirstLevel = 2, kLastLevel = 6;
    if (level < kFirstLevel || level > kLastLevel) return 0;
    const auto& percents = arrayPercentValueByLevelMainHouse;
    // Level 2 takes the first of the four percents and level 5 the last. Level 6 would be index 4,
    // so it is held at 3 and shares the percent of level 5.
    return percents[std::min<std::size_t>(level - kFirstLevel, percents.size() - 1)];
}

const MachineTable& Machines() {
    return Current<AuthoredMachines>().table;
}

}  // namespace brevanta
