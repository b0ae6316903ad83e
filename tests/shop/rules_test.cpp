/*
 * Checks the rules for boosters, packs, achievements and quests by calling their functions on the
 * current player and on the tables reached through Current. End times are kept in the player's
 * record as text and read back against the clock, which is why one test moves the calendar to let
 * a timer run out. The quest and achievement tests also count change events, so that a call that
 * should do nothing is seen to do nothing.
 */
#include <limits>

#include "core/record/time_text.h"
#include "core/storage/migration.h"
#include "engine/base/clock.h"
#include "shop/achievements.h"
#include "shop/boosters.h"
#include "shop/packs.h"
#include "shop/quests.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using ShopRules = HubTest;

// The end time stays empty, as on a card not yet started; StartBooster works it out from the
// seconds.
BoosterData Card(std::string id, int x, double seconds) {
    return {.timeRemaining = {}, .dRemainingSeconds = seconds, .id = std::move(id), .x = x};
}

TEST_F(ShopRules, EveryBoosterThatTheGameGivesAwayIsInTheTable) {
    for (const char* variant :
         {"1.1", "1.2", "1.4", "2.1", "2.2", "2.4", "3.1", "3.2", "4.1", "4.2", "4.3", "4.4"}) {
        const std::string id = std::string("Booster_") + variant;
        // Emptied for each id, so that index 1 is the second of the two cards just added.
        Player().haveBoosters.clear();
        AddBoosterHave(id, 2);
        ASSERT_EQ(Player().haveBoosters.size(), 2u) << id;
        const BoosterData& card = Player().haveBoosters[1];
        EXPECT_EQ(card.dRemainingSeconds, Current<BoosterScriptable>().Find(id)->time);
        EXPECT_EQ(card.directUse, KindOfBooster(id) == BoosterKind::Coins);
    }
    // An unknown id and a negative count must both add nothing to the two cards of the last round.
    AddBoosterHave("Booster_1.99");
    AddBoosterHave("Booster_1.1", -1);
    EXPECT_EQ(Player().haveBoosters.size(), 2u);
}

TEST_F(ShopRules, WhatAPackGivesIsStillThereAfterARestart) {
    const PackTable& table = Current<PackTable>();
    for (const Pack* pack :
         {&table.starterCard, &table.specialCard, &table.starterOffer, &table.specialOffer}) {
        Player().haveBoosters.clear();
        GrantPack(*pack);
        const std::size_t given = Player().haveBoosters.size();
        EXPECT_GT(given, 0u);
        // If a pack gave a booster that counts as retired, this would remove it and the size would
        // fall below given.
        RemoveRetiredBoosters(Player());
        EXPECT_EQ(Player().haveBoosters.size(), given);
    }
}

TEST_F(ShopRules, TheSameBoosterLastsLongerAndOthersStack) {
    EXPECT_EQ(OutputMultiplier(Player()), 1);
    // None of these ids is valid. Their value of 50 would stand out in the sums below if one were
    // taken.
    for (const char* id : {"", "Booster_", "Booster_1", "Booster_11.1", "Booster_9.1"})
        StartBooster(Card(id, 50, 60));
    StartBooster(Card("Booster_1.1", 2, 600));
    // The same id extends the running entry: 600 + 300 = 900 seconds.
    StartBooster(Card("Booster_1.1", 7, 300));
    EXPECT_NEAR(SecondsLeft(Player().usingBoosters.back().timeRemaining), 900, 0.01);
    // Text that is no time counts as nothing left, so the next card starts afresh with 300
    // seconds.
    Player().usingBoosters.back().timeRemaining = "soon";
    StartBooster(Card("Booster_1.1", 2, 300));
    EXPECT_NEAR(SecondsLeft(Player().usingBoosters.back().timeRemaining), 300, 0.01);

    StartBooster(Card("Booster_1.3", 3, 60));
    StartBooster(Card("Booster_4.2", 5, 60));
    StartBooster(Card("Booster_4.4", 10, 60));
    // Only Booster_4.2 adds taps; the 10 of Booster_4.4 appears neither here nor in the
    // multiplier.
    EXPECT_EQ(AutoTapsPerSecond(Player()), 5);
    EXPECT_FALSE(IsBoosterRunning(Player(), BoosterKind::Craft));

    Player().x2Timer = TimeFromNow(10);
    Player().x5Timer = TimeFromNow(30);
    // Boosters and timers are added, not multiplied: 2 and 3 from the cards, 2 and 5 from the
    // timers. After 20 seconds the ten-second timer is over and its 2 is gone.
    EXPECT_EQ(OutputMultiplier(Player()), 2 + 3 + 2 + 5);
    Current<Clock>().ShiftCalendar(20);
    EXPECT_EQ(OutputMultiplier(Player()), 2 + 3 + 5);
    EXPECT_EQ(Player().x2Timer, "");
}

TEST_F(ShopRules, AnAchievementIsClaimableFromItsTargetUntilItsTiersRunOut) {
    const Achievement& first = Current<AchievementScriptable>().achievements.at(0);
    int changes = 0;
    Current<AchievementEvents>().changed.Add(Hub(), [&] { ++changes; });

    SeedAchievements();
    CountAchievement(first.achievementType, first.achievementReward[0].target - 0.5);
    // Seeding again must keep the progress, or the half point that follows would not reach the
    // target.
    SeedAchievements();
    EXPECT_FALSE(IsAnyAchievementClaimable());
    CountAchievement(first.achievementType, 0.5);
    EXPECT_TRUE(IsAnyAchievementClaimable());
    EXPECT_EQ(changes, 2);

    CountAchievement(first.achievementType, 1e30);
    // All tiers are marked as rewarded, so even a huge count leaves nothing to claim.
    Player().achievements[0].rewarded = static_cast<int>(first.achievementReward.size());
    EXPECT_FALSE(IsAnyAchievementClaimable());
    EXPECT_EQ(AchievementId(ProduceMaterialAchievement(8)), "ProduceMaterial8");
}

TEST_F(ShopRules, OnlyTheCurrentQuestCountsAndInWholeNumbers) {
    Current<QuestScriptable>().quests = {{QuestType::CollectMaterial, "", 20, 0, 2}};
    QuestData& progress = Player().questData;
    int changes = 0;
    Tracking().AddTracking(progress, Hub(), [&] { ++changes; });

    // The table has one quest, so -1 and 1 lie outside it and must count nothing. With 0 only the
    // first call matches, and 12.9 is cut to 12.
    for (const int id : {-1, 1, 0}) {
        progress.id = id;
        CountQuest(QuestType::CollectMaterial, 2, 12.9);
        CountQuest(QuestType::CollectMaterial, 1, 5);
        CountQuest(QuestType::UpgradeMachine, 2);
    }
    EXPECT_EQ(progress.count, 12);
    EXPECT_EQ(changes, 1);
    // An amount too large for an int must stop at its maximum instead of overflowing.
    CountQuest(QuestType::CollectMaterial, 2, 1e30);
    EXPECT_EQ(progress.count, std::numeric_limits<int>::max());
}

TEST_F(ShopRules, TheQuestLineAsksOnlyForMachinesThatItHasHadBuilt) {
    int built = 1;
    for (const Quest& quest : Current<QuestScriptable>().quests) {
        // Counted before the check, so a quest that builds a machine may name that machine itself.
        // The count starts at 1 for the machine that needs no quest.
        if (quest.questType == QuestType::BuyMachine) ++built;
        EXPECT_LE(quest.intValue, built) << quest.description;
    }
    EXPECT_EQ(built, kMaterialCount);
}

}  // namespace
}  // namespace brevanta
