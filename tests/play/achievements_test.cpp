/*
 * Plays the achievement popup with small tables of its own: progress is counted, the popup is
 * opened, and rows are claimed by tapping. The cases follow the badge, the order of rows and the
 * tiers of a row, which become claimable one after another until none is left.
 */
#include <gmock/gmock.h>

#include "factory/top_bar.h"
#include "play/factory_test.h"
#include "shop/achievement_popup.h"

namespace brevanta {
namespace {

using enum Achievement::AchievementType;
using enum AchievementReward::AchievementRewardType;
using testing::ElementsAre;

class AchievementsTest : public FactoryTest {
protected:
    void PlayTable(std::vector<Achievement> table) {
        save.activeAchievement = true;
        Play();
        // Replaces the table after the game has started and before the popup is opened or progress
        // is counted.
        Current<AchievementScriptable>().achievements = std::move(table);
    }
    void Open() { TapAndWait("achievementButton"); }
    void Close() { TapAndWait("achievementPopup/Panel/closeButton"); }

    static AchievementPopup& Popup() { return *AchievementPopup::Instance(); }
    static bool HasBadge() { return Controller().topBar->achievementNotice->IsActive(); }
    // Names the rows in display order, leaving out inactive ones.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const auto& row : Popup().list->content->Children()) {
            if (row->IsActive()) names.push_back(row->name);
        }
        return names;
    }
};

TEST_F(AchievementsTest, TiersAreClaimedInTurnUntilTheRowGoes) {
    PlayTable({{"Builder", "Build X", BuyMachine, {{1000, Gem, 7}, {2000, Booster4}, {3000, Booster4}}}});
    // One short of the first tier; the single count further down reaches 1000.
    CountAchievement(BuyMachine, 999);
    EXPECT_FALSE(HasBadge());
    Open();
    EXPECT_TRUE(Sent("Popup_Achievement_TVAdsGem_Showed"));
    EXPECT_TRUE(Shows("Build 1K"));
    EXPECT_FALSE(Popup().GetAchievementTransform("BuyMachine")->Require<Button>().IsInteractable());
    Close();

    CountAchievement(BuyMachine);
    EXPECT_TRUE(HasBadge());
    Open();
    TapAndWait("BuyMachine/ClaimButton");
    EXPECT_EQ(Player().gem.value, save.gem.value + 7);
    EXPECT_FALSE(HasBadge());
    EXPECT_TRUE(Sent("Popup_Achievement_TVAdsGem_Showed"));
    Close();

    // Brings the count to 3000, which covers both remaining tiers, so they can be claimed one
    // after the other without closing.
    CountAchievement(BuyMachine, 2000);
    Open();
    for (const int flyingCopies : {0, 1}) {
        // The short wait looks while a booster may still be in flight; only the second claim shows
        // a copy.
        TapAndWait("BuyMachine/ClaimButton", 0.2);
        EXPECT_EQ(Popup().getBoosterFx->Find("RewardBooster") != nullptr, flyingCopies == 1);
    }
    ASSERT_EQ(Player().haveBoosters.size(), 2u);
    EXPECT_EQ(Player().haveBoosters[0].id, "Booster_4.1");
    EXPECT_TRUE(Shows("Completed: 3"));
    // With the last tier claimed, the row is gone.
    EXPECT_THAT(Rows(), ElementsAre());
    Close();
    EXPECT_FALSE(IsCameraLocked());
}

TEST_F(AchievementsTest, ClaimableRowsRiseAndTheVideoRowFollowsTheFirstFromTheSecondOpening) {
    // The last number in each entry gives its place: WatchAds 0, Share 1, UseBoosterCard 2,
    // BuyMachine 3. UpgradeMachine3 has no row.
    const std::vector<AchievementReward> tiers{{1, Gem, 1}};
    PlayTable({{"", "", BuyMachine, tiers, 3},
               {"", "", UpgradeMachine3, tiers, 4},
               {"", "", Share, tiers, 1},
               {"", "", WatchAds, tiers, 0},
               {"", "", UseBoosterCard, tiers, 2}});
    CountAchievement(UpgradeMachine3);
    EXPECT_FALSE(HasBadge()) << "its machine is not bought, so there is no row to claim";
    Open();
    EXPECT_THAT(Rows(), ElementsAre("WatchAds", "Share", "UseBoosterCard", "BuyMachine"));
    Close();

    CountAchievement(Share);
    CountAchievement(BuyMachine);
    Open();
    // The two claimable rows move above the others, with the video row between them.
    EXPECT_THAT(Rows(), ElementsAre("BuyMachine", "adsItem", "Share", "WatchAds", "UseBoosterCard"));
}

TEST_F(AchievementsTest, TheTutorialCanAlwaysHaveTheFirstTierOfWoodClaimed) {
    PlayTable({{"", "", ProduceMaterial1, {{50, Gem, 1}, {500, Gem, 1}}}});
    // In the first round the wood falls short of the tier of 50, and in the second the tier has
    // been claimed. Both times the recheck must leave 51, just past the tier, and a claim that
    // works.
    for (const char* state : {"short of wood", "claimed already"}) {
        Popup().RecheckAchievement1();
        game->Wait(0.5);
        EXPECT_EQ(AchievementProgress(ProduceMaterial1).count, 51) << state;
        TapAndWait("ProduceMaterial1/ClaimButton");
        EXPECT_EQ(AchievementProgress(ProduceMaterial1).rewarded, 1) << state;
        Close();
    }
    EXPECT_EQ(Player().totalAchievement, 2);
}

}  // namespace
}  // namespace brevanta
