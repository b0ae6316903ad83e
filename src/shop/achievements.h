#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/record/player_data.h"
#include "engine/base/event.h"

namespace brevanta {

class Table;

/// One tier of an achievement.
struct AchievementReward {
    /// `Booster<K>` is one card of "Booster_<K>.1".
    enum class AchievementRewardType { Gem, Booster1, Booster2, Booster3, Booster4 };

    /// Empty for gems.
    [[nodiscard]] std::string BoosterId() const;

    int target = 0;
    AchievementRewardType achievementRewardType = AchievementRewardType::Gem;
    /// The gems of a `Gem` tier.
    int rewardNumber = 0;
};

/// A long-running counter with a ladder of rewards.
struct Achievement {
    // clang-format off
    enum class AchievementType {
        BuyMachine,
        UpgradeMachine1, UpgradeMachine2, UpgradeMachine3, UpgradeMachine4,
        UpgradeMachine5, UpgradeMachine6, UpgradeMachine7, UpgradeMachine8,
        ProduceMaterial1, ProduceMaterial2, ProduceMaterial3, ProduceMaterial4,
        ProduceMaterial5, ProduceMaterial6, ProduceMaterial7, ProduceMaterial8,
        FulfillNormalOrder, DeliverSpecialOrder,
        UpgradeGarden1, UpgradeGarden2, UpgradeGarden3, UpgradeGarden4,
        UseBoosterCard, WatchAds, InviteFriends, LoginFacebook, Share,
    };
    // clang-format on

    /// Whether the record has reached the target of its next tier.
    [[nodiscard]] bool IsClaimable(const AchievementData& progress) const;
    /// Whether it has a tier left, and is not about a later machine that is still to be bought.
    [[nodiscard]] bool IsListed(const AchievementData& progress, const MachineStorage& machines) const;

    std::string name;
    /// Every "X" in it stands for the tier's target.
    std::string description;
    AchievementType achievementType = AchievementType::BuyMachine;
    std::vector<AchievementReward> achievementReward;
    /// Its place in the list, before the claimable ones are lifted to the top.
    int siblingIndex = 0;
};

using AchievementType = Achievement::AchievementType;

/// The enumerator's name, which is also the id of the player's progress record.
[[nodiscard]] std::string_view AchievementId(AchievementType type);

// The numbered types, by material (1 to 8) or factory upgrade (1 to 4). Any other number throws.
[[nodiscard]] AchievementType UpgradeMachineAchievement(int materialId);
[[nodiscard]] AchievementType ProduceMaterialAchievement(int materialId);
[[nodiscard]] AchievementType UpgradeGardenAchievement(int upgradeNumber);
/// The material that a type is about, or whose machine it is about; 0 for the other types.
[[nodiscard]] int MaterialOfAchievement(AchievementType type);

/// The achievement table. The run's is `Current<AchievementScriptable>()`, from data/achievements.json.
struct AchievementScriptable {
    AchievementScriptable();
    explicit AchievementScriptable(const Table& table);

    std::vector<Achievement> achievements;
};

/// The run's news of achievements: `Current<AchievementEvents>()`.
struct AchievementEvents {
    /// A counter has moved or a tier has been claimed. The badge on the achievements button listens.
    Event<> changed;
};

/// Gives a player who has no progress records one for each achievement, in the table's order.
void SeedAchievements();
/// The player's record, which is added when it is missing.
AchievementData& AchievementProgress(AchievementType type);
/// Adds to the player's counter, if there is a record of it, and raises `AchievementEvents::changed`.
void CountAchievement(AchievementType type, double amount = 1);
/// Of those that are listed.
[[nodiscard]] bool IsAnyAchievementClaimable();

}  // namespace brevanta
