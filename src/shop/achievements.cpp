/*
 * Reads the achievement table and measures the player's progress against it. Entries and records
 * are matched by the type's name, so they need not have the same order or number. A count runs on
 * across the tiers, and a record's rewarded is both the number of tiers claimed and the index of
 * the next one. SeedAchievements and AchievementProgress add records, while counting and the
 * claimable test leave a missing one missing.
 */
#include "shop/achievements.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/table.h"

namespace brevanta {
namespace {

using RewardType = AchievementReward::AchievementRewardType;

// Kept in the enumerators' order, since AchievementId uses the type's value as an index; the
// assertion below checks the number of names but not their order. Records are looked up by these
// names, so after a rename those under the old one are no longer found.
constexpr auto kTypeNames = std::to_array<std::string_view>({
    "BuyMachine",       "UpgradeMachine1",    "UpgradeMachine2",     "UpgradeMachine3",
    "UpgradeMachine4",  "UpgradeMachine5",    "UpgradeMachine6",     "UpgradeMachine7",
    "UpgradeMachine8",  "ProduceMaterial1",   "ProduceMaterial2",    "ProduceMaterial3",
    "ProduceMaterial4", "ProduceMaterial5",   "ProduceMaterial6",    "ProduceMaterial7",
    "ProduceMaterial8", "FulfillNormalOrder", "DeliverSpecialOrder", "UpgradeGarden1",
    "UpgradeGarden2",   "UpgradeGarden3",     "UpgradeGarden4",      "UseBoosterCard",
    "WatchAds",         "InviteFriends",      "LoginFacebook",       "Share",
});
static_assert(kTypeNames.size() == static_cast<std::size_t>(AchievementType::Share) + 1);

constexpr auto kRewardNames =
    std::to_array<std::string_view>({"Gem", "Booster1", "Booster2", "Booster3", "Booster4"});
constexpr int kLargest = std::numeric_limits<int>::max();

AchievementReward ReadTier(const Table& tier) {
    const auto type = tier["reward"].OneOf<RewardType>(kRewardNames);
    // A target of at least 1 keeps the row's progress division away from zero. The number is read
    // for gem tiers alone.
    return {.target = tier["target"].IntBetween(1, kLargest),
            .achievementRewardType = type,
            .rewardNumber = type == RewardType::Gem ? tier["number"].IntBetween(1, kLargest) : 0};
}

Achievement ReadAchievement(const Table& entry) {
    Achievement achievement{.name = entry["name"].String(),
                            .description = entry["description"].String(),
                            .achievementType = entry["type"].OneOf<AchievementType>(kTypeNames),
                            .achievementReward = entry["tiers"].ListOf(ReadTier)};
    if (achievement.achievementReward.empty()) entry["tiers"].Fail("expected at least one tier");
    return achievement;
}

// Relies on each numbered family being consecutive in the enum: ProduceMaterial1 is 9, so number 3
// gives 9 + 3 - 1 = 11, which is ProduceMaterial3.
AchievementType Numbered(AchievementType first, int number, int count) {
    if (number < 1 || number > count) throw std::out_of_range("There is no achievement of that number");
    return static_cast<AchievementType>(static_cast<int>(first) + number - 1);
}

AchievementData* ProgressOf(AchievementType type) {
    std::vector<AchievementData>& records = Player().achievements;
    const auto found = std::ranges::find(records, AchievementId(type), &AchievementData::id);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::string AchievementReward::BoosterId() const {
    if (achievementRewardType == RewardType::Gem) return {};
    // The enumerator's value is the card's number: Booster3 is 3 and gives "Booster_3.1".
    return fmt::format("Booster_{}.1", static_cast<int>(achievementRewardType));
}

// The range is tested first, as a finished ladder has no tier to look up. With targets 10 and 50,
// a count of 60 can claim both in turn; rewarded is then 2 and the answer is false.
bool Achievement::IsClaimable(const AchievementData& progress) const {
    return progress.rewarded >= 0 && progress.rewarded < std::ssize(achievementReward) &&
           progress.count >= achievementReward[progress.rewarded].target;
}

bool Achievement::IsListed(const AchievementData& progress, const MachineStorage& machines) const {
    const int material = MaterialOfAchievement(achievementType);
    // Material 1 passes without a look at the machines. The flags count from 0, so material 3
    // reads unlocked[2].
    if (material > 1 && !machines.unlocked[material - 1]) return false;
    return progress.rewarded >= 0 && progress.rewarded < std::ssize(achievementReward);
}

std::string_view AchievementId(AchievementType type) {
    return kTypeNames.at(static_cast<std::size_t>(type));
}

AchievementType UpgradeMachineAchievement(int materialId) {
    return Numbered(AchievementType::UpgradeMachine1, materialId, kMaterialCount);
}

AchievementType ProduceMaterialAchievement(int materialId) {
    return Numbered(AchievementType::ProduceMaterial1, materialId, kMaterialCount);
}

AchievementType UpgradeGardenAchievement(int upgradeNumber) {
    return Numbered(AchievementType::UpgradeGarden1, upgradeNumber, kFactoryUpgradeCount);
}

int MaterialOfAchievement(AchievementType type) {
    for (int material = 1; material <= kMaterialCount; ++material) {
        if (type == UpgradeMachineAchievement(material) || type == ProduceMaterialAchievement(material))
            return material;
    }
    return 0;
}

AchievementScriptable::AchievementScriptable()
    : AchievementScriptable(Table::Load("data/achievements.json")) {}

AchievementScriptable::AchievementScriptable(const Table& table)
    : achievements(table["achievements"].ListOf(ReadAchievement)) {
    int place = 0;
    for (Achievement& achievement : achievements) achievement.siblingIndex = place++;
}

void SeedAchievements() {
    std::vector<AchievementData>& records = Player().achievements;
    // A single record is enough to skip the seeding; entries still without one get it from
    // AchievementProgress.
    if (!records.empty()) return;
    for (const Achievement& achievement : Current<AchievementScriptable>().achievements) {
        records.push_back({.id = std::string(AchievementId(achievement.achievementType))});
    }
}

AchievementData& AchievementProgress(AchievementType type) {
    if (AchievementData* progress = ProgressOf(type)) return *progress;
    // Adding may move the vector's storage, so a reference from an earlier call must not be used
    // once this one has added a record.
    return Player().achievements.emplace_back(AchievementData{.id = std::string(AchievementId(type))});
}

void CountAchievement(AchievementType type, double amount) {
    if (AchievementData* progress = ProgressOf(type)) progress->count += amount;
    Current<AchievementEvents>().changed.Raise();
}

bool IsAnyAchievementClaimable() {
    return std::ranges::any_of(Current<AchievementScriptable>().achievements, [](const Achievement& entry) {
        const AchievementData* progress = ProgressOf(entry.achievementType);
        // The listing test leaves out a counter that has reached its target while its machine is
        // still locked, as its row is hidden.
        return progress && entry.IsClaimable(*progress) && entry.IsListed(*progress, Player().machineStorage);
    });
}

}  // namespace brevanta
