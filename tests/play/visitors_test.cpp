/*
 * Checks the two visitors that offer a reward over the factory, a helicopter that flies past and a
 * present that lies on the map: from which level they come, how they behave while their popup is
 * open, and what a watched video pays. The fixture turns visitors on before a test body runs, and
 * its helpers read the live objects, so they need a running game.
 */
#include "core/record/time_text.h"
#include "factory/map_table.h"
#include "play/video_test.h"
#include "shop/boosters.h"
#include "shop/rewards/helicopter_moving.h"
#include "shop/rewards/present_reward.h"

namespace brevanta {
namespace {

class VisitorTest : public VideoTest {
protected:
    VisitorTest() { hasVisitors = true; }

    /// Plays until just after the first visitors are due.
    void PlayAtLevel(int level) {
        save.level = level;
        Play();
        game->Wait(4);
    }
    /// Quits, and leaves no backup that would take the place of the next save.
    void Forget() {
        Quit();
        std::filesystem::remove_all(launch.folders.data);
    }
    static HelicopterMoving& Helicopter() { return *Controller().visitors->helicopterRewardMoving; }
    static PresentReward& Present() { return *Controller().visitors->presentReward; }
    static bool IsFlying() { return Helicopter().Owner().IsActiveInHierarchy(); }
    static bool IsPresentThere() { return Present().rewardButton->Owner().IsActive(); }
};

TEST_F(VisitorTest, EachComesFromItsLevel) {
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        PlayAtLevel(level);
        EXPECT_EQ(IsFlying(), level >= 3);
        EXPECT_EQ(IsPresentThere(), level >= 5);
        Forget();
    }
}

TEST_F(VisitorTest, TheHelicopterWaitsForAnAnswerAndPaysOnceAFlight) {
    PlayAtLevel(3);
    game->Wait(7);
    TapAndWait("Helicopter");
    const float stoppedAt = Helicopter().distance;
    Abandon("watchButton");
    EXPECT_EQ(Helicopter().distance, stoppedAt);
    TapAndWait("helicopterRewardPopup/Panel/closeButton", 1);
    // Within the second after closing, the distance grows by about 1: it stood still under the
    // popup and the video, and the flight resumes from the same place.
    EXPECT_NEAR(Helicopter().distance, stoppedAt + 1, 0.1);

    StartBooster({.dRemainingSeconds = 35, .id = "Booster_4.1", .x = 5});
    TapAndWait("Helicopter");
    Watch("watchButton");
    // The payment leaves one entry, not two, and stretches it from 35 seconds to about 150.
    ASSERT_EQ(Player().usingBoosters.size(), 1u);
    EXPECT_NEAR(SecondsLeft(Player().usingBoosters[0].timeRemaining), 150, 3);
    EXPECT_FALSE(IsCameraLocked());
    // The button stays off for the rest of this flight, which is what keeps it from paying twice;
    // the end of the flight turns it on again.
    EXPECT_FALSE(Helicopter().Owner().Require<Button>().IsInteractable());

    game->Wait(20);
    EXPECT_FALSE(IsFlying());
    EXPECT_EQ(Helicopter().distance, 0);
    EXPECT_TRUE(Helicopter().Owner().Require<Button>().IsInteractable());
}

TEST_F(VisitorTest, TheHelicopterFacesTheWayItFliesAndCanBeTappedEitherWay) {
    PlayAtLevel(3);
    game->Wait(8);
    for (const bool isLeft : {true, false}) {
        Helicopter().SetDirection(isLeft);
        const float before = Helicopter().Owner().Position().x;
        game->Wait(0.5);
        EXPECT_EQ(Helicopter().Owner().Position().x < before, isLeft);
        // Flying left is drawn by a negative x scale, and the tap that follows proves that the
        // mirrored button can still be hit.
        EXPECT_EQ(Helicopter().Owner().Scale().x < 0, isLeft);
        TapAndWait("Helicopter");
        TapAndWait("helicopterRewardPopup/Panel/closeButton");
    }
}

TEST_F(VisitorTest, ThePresentVanishesUnderItsPopupAndStillPaysAlsoAfterTheLastPrestige) {
    save.prestigeCount = 9;
    PlayAtLevel(5);
    TapAndWait("Present", 9);
    EXPECT_FALSE(IsPresentThere());
    Watch("watchButton");
    EXPECT_FALSE(Shows("A present for you"));
    EXPECT_EQ(OutputMultiplier(Player()), 5);
    EXPECT_NEAR(SecondsLeft(Player().usingBoosters.at(0).timeRemaining),
                Current<BoosterScriptable>().Find("Booster_1.2")->time, 3);
}

TEST_F(VisitorTest, OnEveryMapAPresentCanBeReachedFromHomeAndSeenFromEveryCorner) {
    for (int map = 0; map < 3; ++map) {
        save.prestigeCount = map * kPrestigesPerMap;
        // Level 1 is below the level of either visitor, so the test alone decides where the
        // present lies.
        save.level = 1;
        Play({1, 1, 1, 1, 1, 1, 1, 1});
        const std::vector<Vec2> points = Present().GetListPointMapAt(map);
        for (const Vec2& point : points) {
            Present().rewardButton->Owner().SetActive(true);
            Present().rewardButton->Owner().SetPosition(point);
            TapAndWait("Present");
            TapAndWait("presentsRewardPopup/Panel/closeButton");
        }

        const Rect view = Controller().visitors->clearView->WorldRect();
        const auto [low, high] = CameraPanning::INSTANCE()->_clampCameraPos;
        for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
            // Subtracting the corner gives the point as a camera standing there has it: with the
            // camera at (3, 2), a point at (4, 2) lies at (1, 0). One point in view is enough for
            // each corner.
            EXPECT_TRUE(
                std::ranges::any_of(points, [&](Vec2 point) { return view.Contains(point - corner); }))
                << map << ": " << corner.x << ", " << corner.y;
        }
        Forget();
    }
}

}  // namespace
}  // namespace brevanta
