#pragma once

#include <string>
#include <vector>

namespace brevanta {

class Table;
struct MachineStorage;
struct QuestData;

/// One goal of the quest line.
struct Quest {
    enum class QuestType { CollectMaterial, CompletePickupOrder, UpgradeMachine, BuyMachine };

    /// The description with the target filled in.
    [[nodiscard]] std::string Goal() const;

    QuestType questType = QuestType::CollectMaterial;
    /// Every "_" in it stands for the target.
    std::string description;
    int target = 0;
    /// In house value.
    int reward = 0;
    /// The machine's material, 1 to 8; 0 for pickup orders.
    int intValue = 0;
};

using QuestType = Quest::QuestType;

/// The quest line. The run's is `Current<QuestScriptable>()`, from data/quests.json.
struct QuestScriptable {
    QuestScriptable();
    explicit QuestScriptable(const Table& table);

    /// A quest's id is its place in the line. Null before the first and after the last.
    [[nodiscard]] const Quest* Find(int id) const;
    /// Starts the line, or goes from a paid quest to the next that does not ask for a machine which is built
    /// already. Says whether it did either.
    bool MoveOn(QuestData& progress, const MachineStorage& machines) const;

    std::vector<Quest> quests;
};

/// Adds the whole part of `amount` to the player's quest, if that is of this type and for this machine, and
/// tells the tracking service. Pickup orders need no material.
void CountQuest(QuestType type, int materialId = 0, double amount = 1);

}  // namespace brevanta
