/*
 * Plays through the rewards that a player earns by watching videos: timed output multipliers, free
 * gems and the gift boxes. The tests fill in the save before Play, because the game starts from
 * it, then tap buttons and read the result from Player() and the live controllers. Several of them
 * abandon a video before watching one, so that a payment for the unfinished one would show. Long
 * pauses are passed by shifting the calendar.
 */
#include <set>

#include "core/progression.h"
#include "core/record/time_text.h"
#include "factory/factory_manager.h"
#include "play/video_test.h"
#include "shop/boosters.h"
#include "shop/packs.h"
#include "shop/rewards/free_gems.h"
#include "shop/rewards/gift_offer.h"
#include "shop/rewards/gift_select_panel.h"
#include "shop/rewards/video_boosts.h"

namespace brevanta {
namespace {

class VideoBoostTest : public VideoTest {
protected:
    // Raises the value one unit at a time, so it stops at the first one that reaches the level. A
    // save that is already there keeps its value.
    void PlayAtHouseLevel(int level) {
        while (progression::HouseLevelAt(save.houseValue.value).level < level) save.houseValue.value += 1;
        save.houseValue.level = level;
        Play();
    }
    /// The multiplier of the button that shows, or 0.
    static int Offered() {
        // The two are summed rather than chosen between: if both buttons showed, the result would
        // be 7, which the callers' checks refuse.
        const auto& [x2, x5] = Controller().videoBoosts->offers;
        return (x2.button->IsActive() ? 2 : 0) + (x5.button->IsActive() ? 5 : 0);
    }
};

TEST_F(VideoBoostTest, IsNotOfferedToASmallHouse) {
    PlayAtHouseLevel(3);
    EXPECT_EQ(Offered(), 0);
}

TEST_F(VideoBoostTest, EachKindRunsForAVideoThroughARestartAndThenPauses) {
    PlayAtHouseLevel(4);
    std::set<int> seen;
    // Which kind comes up isn't fixed, so rounds go on until both have been seen; twelve is only a
    // limit that ends the loop when one kind keeps returning.
    for (int round = 0; round < 12 && seen.size() < 2; ++round) {
        const int multiplier = Offered();
        ASSERT_TRUE(multiplier == 2 || multiplier == 5);
        seen.insert(multiplier);
        const std::string x = std::to_string(multiplier);

        TapAndWait("x" + x + "Button");
        Abandon("watchButton");
        EXPECT_EQ(OutputMultiplier(Player()), 1);

        TapAndWait("x" + x + "Button");
        Watch("watchButton");
        EXPECT_TRUE(Sent("X" + x + "_Ad_Boost_Output_Completion"));
        EXPECT_TRUE(Shows(multiplier == 2 ? "01:00s" : "00:40s"));
        EXPECT_TRUE(FactoryManager::Instance()->x25Fx->IsActive());
        TapAndWait("okButton");

        launch.seed += 1;
        Restart();
        Arrive();
        EXPECT_EQ(OutputMultiplier(Player()), multiplier);
        TapAndWait("x" + x + "Button");
        EXPECT_FALSE(Shows("Sponsor"));

        game->Wait(SecondsLeft(multiplier == 2 ? Player().x2Timer : Player().x5Timer) + 0.5);
        EXPECT_EQ(OutputMultiplier(Player()), 1);
        EXPECT_NEAR(SecondsLeft(Player().nextXTimer), 480, 2);
        // Of the 480 seconds, 470 leave the pause running and the further 10 end it, since Skip
        // also waits a little itself.
        Skip(470);
        EXPECT_EQ(Offered(), 0);
        Skip(10);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(VideoBoostTest, OneThatEndedWhileTheGameWasClosedStillPauses) {
    save.x5Timer = "2026-03-02T09:00:00";
    PlayAtHouseLevel(4);
    EXPECT_EQ(Offered(), 0);
    EXPECT_GT(SecondsLeft(Player().nextXTimer), 470);
}

using FreeGemTest = VideoTest;

TEST_F(FreeGemTest, TheTelevisionAndTheAchievementsPayForEachWholeVideo) {
    save.activeAchievement = true;
    Play();
    const int gems = Current<PackTable>().freeValue;
    TapAndWait("Hud/freeGemButton");
    // Had the abandoned video paid, the first round below would find 2 * gems instead of 1 * gems.
    Abandon("adsForFreeGemButton");
    for (int videos = 1; videos <= 2; ++videos) {
        TapAndWait("Hud/freeGemButton");
        Watch("adsForFreeGemButton");
        EXPECT_EQ(Player().gem.value, videos * gems);
        TapAndWait("okButton");
    }

    TapAndWait("achievementButton");
    // The row is there from the second opening on.
    TapAndWait("achievementPopup/Panel/closeButton");
    TapAndWait("achievementButton");
    TapAndWait("adsItem/ClaimButton");
    Watch("adsForFreeGemAchieButton");
    EXPECT_EQ(Player().gem.value, 3 * gems);
    EXPECT_TRUE(Sent("Popup_Achievement_TVAdsGem_Completion"));
}

TEST_F(FreeGemTest, TheShopsBadgeReturnsFiveMinutesAfterTheLastUse) {
    Play();
    const Handle<Object> badge = Controller().freeGems->freeGemNotice;
    EXPECT_TRUE(badge->IsActive());
    TapAndWait("shopButton");
    for (int use = 0; use < 2; ++use) {
        Watch("packFree/BuyButton");
        TapAndWait("okButton");
        // Each use starts the five minutes again: without that, the badge would be back at the
        // second check, some 560 seconds after the first use. The last 20 seconds then complete
        // 300 since the second.
        Skip(280);
        EXPECT_FALSE(badge->IsActive());
    }
    Skip(20);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(Player().nextFreeGemNotice, "");
}

class GiftTest : public VideoTest {
protected:
    static bool IsOffered() { return Controller().giftOffer->giftButton->IsActive(); }
    static int Opened() {
        return (Player().gold.value > 0) + (Player().gem.value > 0) + !Player().haveBoosters.empty();
    }
};

TEST_F(GiftTest, OneBoxIsFreeTheOthersTakeAVideoAndTheButtonReturns) {
    Play();
    Abandon("giftButton");
    Watch("giftButton");
    TapAndWait("gift2Button");
    // The camera stays locked because the panel with the boxes is still open beneath the video.
    Abandon("gift1Button", /*leavesCameraFree=*/false);
    EXPECT_EQ(Opened(), 1);
    Watch("gift1Button");
    Watch("gift3Button");
    EXPECT_EQ(Player().gold.value, 10000);
    EXPECT_EQ(Player().gem.value, 5);
    ASSERT_EQ(Player().haveBoosters.size(), 1u);
    EXPECT_TRUE(Player().haveBoosters[0].id.ends_with(".1"));
    TapAndWait("giftSelectPanel/Panel/closeButton");
    EXPECT_FALSE(IsCameraLocked());

    Restart(200);
    Arrive();
    EXPECT_FALSE(IsOffered());
    Skip(100);
    EXPECT_TRUE(IsOffered());
}

TEST_F(GiftTest, EveryOpeningClosesTheBoxesAndShufflesThreeDifferentGifts) {
    Play();
    GiftSelectPanel& panel = *Controller().giftOffer->giftSelectPanel;
    std::set<std::set<GiftSelectPanel::Gift>> contents;
    // Two gifts name the whole order, as the third is what remains, so three gifts have 3 * 2 * 1
    // = 6 orders. Two kinds of gift could give four pairs at most, so six pairs also prove the
    // gifts different.
    std::set<std::pair<GiftSelectPanel::Gift, GiftSelectPanel::Gift>> orders;
    std::set<int> boosters;
    for (int opening = 0; opening < 100; ++opening) {
        panel.ShowPopup();
        const auto& [first, second, third] = panel.boxes;
        ASSERT_FALSE(first.contents->IsActive());
        contents.insert({first.gift, second.gift, third.gift});
        orders.emplace(first.gift, second.gift);
        boosters.insert(panel.booster);
        // An opened box gives the next ShowPopup something to close.
        panel.OpenGift(0);
        ASSERT_FALSE(first.button->IsActive());
    }
    EXPECT_EQ(contents.size(), 1u);
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(boosters, (std::set{1, 2, 3, 4}));
}

}  // namespace
}  // namespace brevanta
