/*
 * Has a bot play the tutorial from a fresh start and checks its promises on the way: an end within
 * twenty minutes, no number without a step, no long wait under the dim, a bubble clear of its
 * target, and no step that cannot be left. The long tests share one loop, in which Guide takes the
 * shown action, FreePlay fills in when there is none, and the game is inspected between actions.
 * Start and the wait for the factory come first, because the checks read instances that live in
 * the scene.
 */
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/clock.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "factory/factory_manager.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "play/play_test.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/free_play.h"
#include "playtest/bot/guide.h"
#include "tutorial/step.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_dialogue.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_masker.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

using TutorialTest = PlayTest;

/// Enough for every step to be taken, with the waits of the sawmill and the first customer.
constexpr int kMostGuidedActions = 800;
constexpr double kBackupSeconds = 10.5;

TEST_F(TutorialTest, ANewPlayerWhoDoesWhatIsShownFinishesTheFirstDeliveryAndBoostsWithinTwentyMinutes) {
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
    // The first delivery, and the boost that its gems bought, running.
    EXPECT_EQ(Player().totalOrderFinish, 1);
    // Stops the test on a wrong count, since front() on an empty list would be undefined.
    ASSERT_EQ(Player().usingBoosters.size(), 1u);
    EXPECT_EQ(Player().usingBoosters.front().id, "Booster_1.2");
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
    // Set the variable to a file path to keep a picture of the town; unset, getenv returns null
    // and the test goes on without one.
    if (const char* picture = std::getenv("BREVANTA_TOWN_PICTURE")) game->Shot(picture);
    game->Tap("backToFactoryButton");
    WaitForScene("FactoryScene");
}

TEST_F(TutorialTest, EveryNumberThatTheFactoryStepsCanReachHasAStep) {
    Start();
    WaitForScene("FactoryScene");
    const TutorialSupporter& table = *TutorialSupporter::Instance();
    const int last = TutorialManager::Instance()->tutorialMaxStep;
    for (const StepRef& step : table.steps) {
        SCOPED_TRACE(fmt::format("step {}", step->step));
        EXPECT_TRUE(table.GetStep(step->restartStep));
        // A gotoStep below 1 stands for no jump, so there is no number to look up.
        if (step->isCanSkip && step->gotoStep >= 1) {
            EXPECT_TRUE(table.GetStep(step->gotoStep));
        }
        // The last step is settled here, and so is one whose next number exists. If a table held
        // 12 and 14 but no 13, step 12 would go on to the checks below.
        if (step->step >= last || table.GetStep(step->step + 1)) continue;
        // Before a gap only the step's own jump may lead on: a tap or a hook would land on nothing.
        EXPECT_TRUE(step->isWait && !step->isAction && step->timeout <= 0);
        EXPECT_TRUE(step->isCanSkip && step->gotoStep >= 1);
    }
}

/// The dim is up, and shows nothing to use: no hole, and no line that waits for a tap.
bool KeepsThePlayerWaiting() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    const TutorialMasker* masker = manager->Masker();
    // While the manager is processing, the player counts as waiting whatever the mask shows.
    if (manager->IsProcessing) return true;
    if (!masker || !masker->IsShowing() || playtest::Hand::Find("TutorialDialogue/TapArea")) return false;
    const float hole = masker->GetMaskSize().x;
    // A hole without width lights up nothing, and one as wide as the screen singles out nothing,
    // so both count as waiting.
    return hole <= 0 || hole >= kScreenSize.x;
}

TEST_F(TutorialTest, NoGuidedStepKeepsThePlayerWaitingForMoreThanFifteenSeconds) {
    Start();
    WaitForScene("FactoryScene");
    // A negative since means that no wait is running.
    double longest = 0, since = -1;
    int longestStep = 0;
    // The limit on actions ends the loop if a step hangs, and the check for the tutorial's end
    // then reports the failure.
    for (int actions = 0; actions < kMostGuidedActions && !tutorial::IsDone(); ++actions) {
        const double now = playtest::Hand::PlaySeconds();
        if (!KeepsThePlayerWaiting()) {
            since = -1;
        } else if (since < 0) {
            // A wait is timed from the first look that finds it: seen at 40 seconds and still
            // there at 47, it counts as 7. One look without it starts the count afresh.
            since = now;
        } else if (now - since > longest) {
            longest = now - since;
            longestStep = tutorial::CurrentStep();
        }
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
    }
    EXPECT_TRUE(tutorial::IsDone());
    EXPECT_LT(longest, 15) << "on step " << longestStep;
    // Written to the test report, so a wait that creeps towards 15 seconds can be noticed while
    // the test still passes.
    RecordProperty("longestWaitSeconds", std::to_string(longest));
    RecordProperty("longestWaitStep", longestStep);
}

TEST_F(TutorialTest, TheSpeechBubbleHoldsItsLinesAndLeavesWhatTheStepPointsAtInSight) {
    Start();
    WaitForScene("FactoryScene");
    int pointedAt = 0;
    for (int actions = 0; actions < kMostGuidedActions && !tutorial::IsDone(); ++actions) {
        const Handle<TutorialDialogue> dialogue = TutorialDialogue::Instance();
        if (dialogue && dialogue->panel->IsActiveInHierarchy()) {
            SCOPED_TRACE(fmt::format("step {}: {}", tutorial::CurrentStep(), dialogue->text->GetText()));
            const Rect bubble = ScreenRect(*dialogue->bubble);
            // The layout gives its bounds in the text's own space; they are brought to the screen
            // to be comparable with the bubble.
            const Rect lines = LocalToScreen(dialogue->text->Owner()).Bounds(dialogue->text->Layout().bounds);
            // The intersection equals the lines only if they lie wholly inside the bubble.
            EXPECT_EQ(bubble.Intersection(lines), lines);
            EXPECT_EQ(dialogue->text->Layout().size, dialogue->text->style.size) << "shrunk to fit";
            const TutorialMasker* masker = TutorialManager::Instance()->Masker();
            const StepRef& step = TutorialManager::Instance()->CURRENT_STEP();
            const bool isPointing = masker && masker->IsShowing() && step && step->transformToFollow &&
                                    step->transformToFollow->IsActiveInHierarchy();
            // While the tap area is active the dialogue itself is what the player has to tap, so
            // covering the target is allowed then.
            if (isPointing && !dialogue->tapArea->IsActive()) {
                ++pointedAt;
                EXPECT_FALSE(bubble.Overlaps(ScreenRect(*step->transformToFollow)))
                    << step->transformToFollow->Path();
            }
        }
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
    }
    EXPECT_TRUE(tutorial::IsDone());
    // Makes sure that the overlap check really ran: without pointing steps it would pass unseen.
    EXPECT_GT(pointedAt, 20);
}

/// Closed, or killed, once on every step in turn: each time the game goes on where it can, and the tutorial
/// can still be finished.
class TutorialResumeTest : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialResumeTest, LeavingAtEveryStepHasNoDeadEnd) {
    const bool isKilled = GetParam();
    Start();
    WaitForScene("FactoryScene");
    // A step of the first delivery has a share in the factory and another in the room.
    std::set<std::pair<int, std::string>> leftAt;
    for (int actions = 0; actions < kMostGuidedActions && !tutorial::IsDone(); ++actions) {
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
        const std::string scene = Current<Scenes>().ActiveName();
        // Leaves once for each pair of step and scene. A return may land on an earlier step, and
        // leaving there again and again could keep the tutorial from ending.
        if (!leftAt.emplace(Player().tutorialStep, scene).second) continue;
        // A picture of every step, to look at: the hole on its target, the arrow, the dialogue clear of both.
        if (const char* folder = std::getenv("BREVANTA_STEP_PICTURES"); folder && !isKilled) {
            game->Wait(1);
            game->Shot(std::filesystem::path(folder) /
                       fmt::format("step{:03}-{}.png", Player().tutorialStep, scene));
        }
        if (isKilled) {
            // Long enough for the backup copy to be written, which is all that a kill leaves.
            game->Wait(kBackupSeconds);
            // Read while the old game still has its clock, so the next launch goes on from the
            // moment of the kill.
            launch.now = Current<Clock>().Now();
            Current<World>().Clear();
            // From here on this pass's hand refers to a driver that is gone and must not be used;
            // the next pass builds its own.
            game.reset();
            Start();
        } else {
            Restart();
        }
        // Even when the game was left in the room, it has to come back in the factory.
        WaitForScene("FactoryScene");
    }
    EXPECT_TRUE(tutorial::IsDone()) << "on step " << tutorial::CurrentStep();
}

INSTANTIATE_TEST_SUITE_P(Leaving, TutorialResumeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Turns false and true into readable endings, so a failure tells
                             // which way of leaving broke.
                             return info.param ? "Killed" : "Closed";
                         });

}  // namespace
}  // namespace brevanta
