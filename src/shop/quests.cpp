/*
 * Reads the quest line from its table, steps the player along it and counts progress. A quest's id
 * is its index, with a negative id before the start and the list's size after the end; Find gives
 * null for both, which ends the loop in MoveOn and makes CountQuest do nothing.
 */
#include "shop/quests.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/service_center.h"
#include "engine/base/table.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

// In the order of QuestType, since a name stands for the enumerator at its place.
constexpr auto kQuestTypeNames = std::to_array<std::string_view>(
    {"CollectMaterial", "CompletePickupOrder", "UpgradeMachine", "BuyMachine"});
constexpr int kLargestQuestNumber = std::numeric_limits<int>::max();

bool IsForOneMachine(QuestType type) {
    return type != QuestType::CompletePickupOrder;
}

Quest ReadQuest(const Table& entry) {
    const auto type = entry["type"].OneOf<QuestType>(kQuestTypeNames);
    return {.questType = type,
            .description = entry["description"].String(),
            .target = entry["target"].IntBetween(1, kLargestQuestNumber),
            .reward = entry["reward"].IntBetween(0, kLargestQuestNumber),
            .intValue = IsForOneMachine(type) ? entry["material"].IntBetween(1, kMaterialCount) : 0};
}

}  // namespace

std::string Quest::Goal() const {
    return FillIn(description, '_', std::to_string(target));
}

QuestScriptable::QuestScriptable() : QuestScriptable(Table::Load("data/quests.json")) {}

QuestScriptable::QuestScriptable(const Table& table) : quests(table["quests"].ListOf(ReadQuest)) {}

const Quest* QuestScriptable::Find(int id) const {
    return id >= 0 && id < std::ssize(quests) ? &quests[id] : nullptr;
}

bool QuestScriptable::MoveOn(QuestData& progress, const MachineStorage& machines) const {
    // Stays put after the end of the line, and on a quest that has not been paid.
    if (progress.id >= std::ssize(quests) || (progress.id >= 0 && !progress.rewarded)) return false;
    const auto isMet = [&machines](const Quest* quest) {
        // Materials count from 1 and the levels from 0, so material 3 is looked up at index 2.
        return quest && quest->questType == QuestType::BuyMachine && machines.level[quest->intValue - 1] != 0;
    };
    if (progress.id < 0) {
        progress.id = 0;
    } else {
        // From a paid quest 3, with 4 and 5 asking for machines already built, this stops at 6.
        ++progress.id;
        while (isMet(Find(progress.id))) ++progress.id;
    }
    progress.count = 0;
    progress.rewarded = false;
    return true;
}

void CountQuest(QuestType type, int materialId, double amount) {
    QuestData& progress = Player().questData;
    const Quest* quest = Current<QuestScriptable>().Find(progress.id);
    if (!quest || quest->questType != type) return;
    if (IsForOneMachine(type) && quest->intValue != materialId) return;
    // Fractions are dropped call by call: 7 and 2.9 give 9, and 0.9 added twice gives nothing. The
    // count may pass the target, but is clamped to what an int holds.
    progress.count = SaturateToInt(progress.count + std::trunc(amount));
    Tracking().UpdateObject(progress);
}

}  // namespace brevanta
