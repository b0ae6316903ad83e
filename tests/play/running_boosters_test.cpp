/*
 * Checks how running boosters are combined and how the factory shows them until they end. The
 * first test folds a hand-made list at a fixed time, and the second follows saved boosters through
 * play and a restart. The last one comes back after a long absence and takes the single booster
 * that the banner offers.
 */
#include <gmock/gmock.h>

#include "core/record/time_text.h"
#include "play/factory_test.h"
#include "shop/booster_ticker.h"

namespace brevanta {
namespace {

using RunningBoostersTest = FactoryTest;

BoosterData Running(std::string id, int x, std::string end) {
    return {.timeRemaining = std::move(end), .id = std::move(id), .x = x};
}

TEST(BoosterFold, IdsRunInTurnKindsAddUpAndWhatEndedOrIsUnreadableGoes) {
    const DateTime now = DateTime::From(2026, 3, 2, 10);
    const auto in = [now](double seconds) { return now.AddSeconds(seconds).ToString(); };
    // Two ids of one kind run side by side: 2 + 3 gives 5, for the 50 seconds until the first
    // ends. Entries with the same id follow each other: 60 + 120 gives 180 seconds at the first
    // one's 5.
    std::vector running{Running("Booster_1.2", 2, in(100)), Running("Booster_1.4", 3, in(50)),
                        Running("Booster_4.1", 9, in(0)),   Running("Booster_4.1", 5, in(60)),
                        Running("Booster_4.1", 7, in(120)), Running("Booster_3.1", 2, "soon"),
                        Running("Booster_1", 2, in(100))};

    const auto kinds = FoldRunningBoosters(running, now);
    // Folding also removes entries from the list itself: the ended one, the unreadable time and
    // the id without a known kind go, leaving 4 of 7.
    EXPECT_EQ(running.size(), 4u);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_THAT(kinds.at(BoosterKind::Output), testing::FieldsAre(50, 5));
    EXPECT_THAT(kinds.at(BoosterKind::AutoTap), testing::FieldsAre(180, 5));
}

TEST_F(RunningBoostersTest, TheyAreShownUntilTheyEndAlsoWhileTheGameIsClosed) {
    save.houseValue.value = 1e6;
    // Just over two hours, so that the strip still reads 02h:00m after the minute in which the
    // other booster ends.
    save.usingBoosters = {Running("Booster_1.2", 2, launch.now.AddSeconds(7290).ToString()),
                          Running("Booster_1.4", 3, launch.now.AddSeconds(60).ToString())};
    Play();
    const auto isShown = [](const char* path) {
        return Controller().boosterTicker->Owner().Find(path)->IsActiveInHierarchy();
    };
    EXPECT_EQ(Controller().boosterTicker->slots[0].valueText->GetText(), "x5");
    EXPECT_TRUE(isShown("Strip/booster4Plus"));
    EXPECT_FALSE(isShown("Strip/booster1Plus") || isShown("Invitation/boosterPlus"));

    TapAndWait("booster4Plus");
    EXPECT_TRUE(Sent("BoosterPlus_CraftLine_AutoTap_Tap"));
    EXPECT_TRUE(Shows("Your boosters"));
    Controller().HideAllPopup();

    Player().usingBoosters.push_back(Running("Booster_3.1", 2, TimeFromNow(10)));
    // Added to the live record, the booster takes effect when the ticker next looks, so a little
    // over a second is allowed.
    game->Wait(1.1);
    EXPECT_TRUE(Controller().boosterTicker->IsBoostCraft);
    game->Wait(60);
    EXPECT_FALSE(Controller().boosterTicker->IsBoostCraft);
    EXPECT_EQ(OutputMultiplier(Player()), 2);
    EXPECT_TRUE(Shows("02h:00m"));

    // Longer than the whole 7290 seconds, so the last booster ends while the game is closed.
    Restart(7300);
    Arrive();
    EXPECT_TRUE(Player().usingBoosters.empty());
    EXPECT_FALSE(isShown("Strip/booster1") || isShown("Strip/booster4Plus"));
    EXPECT_TRUE(isShown("Invitation/boosterPlus"));
}

using NotificationRewardTest = FactoryTest;

TEST_F(NotificationRewardTest, TheBannerWaitsForTheEarningsPopupAndGivesOneBooster) {
    Play();
    game->Away(12 * 3600);
    game->Wait(20);
    // Even after 20 seconds the banner holds back, as the earnings popup is still open.
    EXPECT_FALSE(Shows("Get Now"));

    TapAndWait("offLineGoldPopup/Panel/closeButton", 2);
    TapAndWait("actionButton", 1);
    ASSERT_EQ(Player().haveBoosters.size(), 1u);
    const std::string id = Player().haveBoosters[0].id;
    EXPECT_THAT(id, testing::AnyOf("Booster_1.2", "Booster_2.2", "Booster_4.2"));
    // The booster may be any of three, so the expected name is worked out from the id received.
    EXPECT_TRUE(Shows(BoosterName(KindOfBooster(id))));
    TapAndWait("okButton");
    EXPECT_FALSE(IsCameraLocked());
}

}  // namespace
}  // namespace brevanta
