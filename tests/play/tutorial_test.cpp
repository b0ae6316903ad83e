#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "factory/factory_manager.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "play/play_test.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/free_play.h"
#include "playtest/bot/guide.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

using TutorialTest = PlayTest;

/// Enough for every step to be taken, with the waits of the sawmill and the first customer.
constexpr int kMostGuidedActions = 400;
constexpr double kBackupSeconds = 10.5;

TEST_F(TutorialTest, ANewPlayerWhoDoesWhatIsShownReachesTheTownMapWithinTwentyMinutes) {
    Start();
    WaitForScene("FactoryScene");
    game->Wait(1);
    EXPECT_TRUE(Shows("Skip"));
    std::ostringstream milestones;
    playtest::RunBot(*game, "tutorial", milestones);

    EXPECT_TRUE(tutorial::IsDone());
    EXPECT_LT(playtest::Hand::PlaySeconds(), 20 * 60);
    EXPECT_GE(FactoryManager::Instance()->factoryMachines[0]->currentLevel, 2);
    EXPECT_GE(FactoryManager::Instance()->factoryMachines[1]->currentLevel, 1);
    EXPECT_GE(Player().houseValue.level, TopBar::openMapUnlock);
    EXPECT_TRUE(Player().canGenerateOrder);
    EXPECT_NE(Player().tutorialDoneTimer, "");
}

TEST_F(TutorialTest, SkippingTheStoryLeadsToMaxAndTheSawmill) {
    Start();
    WaitForScene("FactoryScene");
    game->Wait(1);
    game->Tap("skipStoryButton");
    game->Wait(1);
    EXPECT_EQ(tutorial::CurrentStep(), 9);
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_TRUE(Shows("Welcome to the valley"));
}

TEST_F(TutorialTest, TheTownMapLeadsBackToTheFactory) {
    Start();
    WaitForScene("FactoryScene");
    TutorialSupporter::Instance()->GoToHouseMap();
    WaitForScene("HouseMapScene");
    game->Wait(1);
    EXPECT_TRUE(Shows("Your Town"));
    if (const char* picture = std::getenv("BREVANTA_TOWN_PICTURE")) game->Shot(picture);
    game->Tap("backToFactoryButton");
    WaitForScene("FactoryScene");
}

/// Closed, or killed, once on every step in turn: each time the game goes on where it can, and the tutorial
/// can still be finished.
class TutorialResumeTest : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialResumeTest, LeavingAtEveryStepHasNoDeadEnd) {
    const bool isKilled = GetParam();
    Start();
    WaitForScene("FactoryScene");
    std::set<int> leftAt;
    for (int actions = 0; actions < kMostGuidedActions && !tutorial::IsDone(); ++actions) {
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
        if (!leftAt.insert(Player().tutorialStep).second) continue;
        // A picture of every step, to look at: the hole on its target, the arrow, the dialogue clear of both.
        if (const char* folder = std::getenv("BREVANTA_STEP_PICTURES"); folder && !isKilled) {
            game->Wait(1);
            game->Shot(std::filesystem::path(folder) / fmt::format("step{:03}.png", Player().tutorialStep));
        }
        if (isKilled) {
            // Long enough for the backup copy to be written, which is all that a kill leaves.
            game->Wait(kBackupSeconds);
            launch.now = Current<Clock>().Now();
            Current<World>().Clear();
            game.reset();
            Start();
        } else {
            Restart();
        }
        WaitForScene("FactoryScene");
    }
    EXPECT_TRUE(tutorial::IsDone()) << "on step " << tutorial::CurrentStep();
}

INSTANTIATE_TEST_SUITE_P(Leaving, TutorialResumeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Killed" : "Closed";
                         });

}  // namespace
}  // namespace brevanta
