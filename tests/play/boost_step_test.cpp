/*
 * Starts a game at one tutorial step with thirteen boosters owned and checks that the highlighted
 * spot lies on the screen and that a tap there moves the tutorial on.
 */
#include "play/factory_test.h"
#include "playtest/bot/guide.h"

namespace brevanta {
namespace {

constexpr int kUseBoostStep = 114;

using BoostStepTest = FactoryTest;

/// The dim lets no scrolling through, so the taught boost must be in view however many boosters come first.
TEST_F(BoostStepTest, TheBoostToStartIsInViewAtTheEndOfALongList) {
    save.tutorialStep = kUseBoostStep;
    save.level = save.houseValue.level = 4;
    save.totalOrderFinish = 1;
    // Booster_1.2 stands last, out of its order, so the list must scroll to show it.
    for (const char* id : {"Booster_1.1", "Booster_1.3", "Booster_1.4", "Booster_1.5", "Booster_2.1",
                           "Booster_2.2", "Booster_2.3", "Booster_3.1", "Booster_3.2", "Booster_4.1",
                           "Booster_4.2", "Booster_4.3", "Booster_1.2"}) {
        save.haveBoosters.push_back({.dRemainingSeconds = 600, .id = id, .x = 2});
    }
    Play({6, 5, 7, 2});
    game->Wait(2);
    ASSERT_TRUE(Shows("It's ours! Tap it to start it."));

    const std::optional<playtest::Highlight> hole = playtest::Highlighted();
    ASSERT_TRUE(hole);
    // A point off the screen could not be tapped, so this stops before the tap.
    ASSERT_TRUE((Rect{{0, 0}, kScreenSize}.Contains(hole->point))) << hole->point.x << "," << hole->point.y;
    game->Tap(hole->point);
    game->Wait(1);
    EXPECT_TRUE(Shows("Use it!"));
}

}  // namespace
}  // namespace brevanta
