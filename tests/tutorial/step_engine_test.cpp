/*
 * Plays small step tables over a scene of three buttons and checks which taps get through, when a
 * step passes and what the player's record keeps. Begin builds the tutorial's overlay and manager,
 * then loads the scene, whose supporter is given the same table and offers the panel a frame
 * later. Each click adds the button's letter to `clicks`, so the string shows which taps came
 * through and in what order. A test that resumes from a saved step puts it in the record before
 * Begin.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/service_center.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "platform/stand_ins/local_analytics.h"
#include "support/hub_test.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_hints.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

constexpr Vec2 kA{300, 300}, kB{700, 300}, kC{1100, 300};

/// A scene of three buttons, "Panel/A" to "Panel/C", under a tutorial with the given steps.
class StepEngineTest : public HubTest {
protected:
    // The table must not be empty and must end with its highest step, as the manager takes its
    // last step from there. The frames at the end cover the loading of the scene and the offer
    // that follows it.
    void Begin(std::vector<Step> table) {
        Build([&] {
            Object& overlay = Object::Create("Tutorial").Add<Canvas>(Canvas::Mode::Overlay, 10).Owner();
            overlay.Add<Image>().catchesPointer = true;
            overlay.Add<TutorialMasker>();
            StepPointers& added = overlay.Add<StepPointers>();
            added.pointer = overlay.AddChild("Hand");
            added.arrow = overlay.AddChild("Arrow");
            added.arrowLook = added.arrow->AddChild("Look").Add<ArrowLook>();
            pointers = added;
            overlay.Add<TutorialManager>().tutorialMaxStep = table.back().step;
        });
        // The builder keeps a copy of the table, because a test may load the scene again after
        // Begin has returned.
        Current<Scenes>().Define("Buttons", {[this, table] { BuildScene(table); }});
        Current<Scenes>().Load("Buttons");
        Frames(3);
    }

    std::string clicks;
    Handle<StepPointers> pointers;
    Handle<Object> panel;

private:
    void BuildScene(const std::vector<Step>& table) {
        TutorialSupporter& supporter = Object::Create("Supporter").Add<TutorialSupporter>();
        supporter.AddSteps(table);
        supporter.conditions["IsRich"] = [] { return Player().gold.value > 100; };

        panel = Object::Create("Panel").Add<Canvas>().Owner();
        for (const auto& [name, position] : {std::pair{"A", kA}, {"B", kB}, {"C", kC}}) {
            Object& button = panel->AddChild(name);
            button.SetAnchor({0, 0});
            button.SetAnchoredPosition(position);
            button.SetSize({200, 80});
            button.Add<Image>().catchesPointer = true;
            button.Add<Button>().onClick.Bind([this, &button] { clicks += button.name; });
        }
        // Put off by a frame, so that the builder has returned and the components are alive when
        // the panel is offered.
        supporter.CallAfter(NextFrame{}, [this] { tutorial::Offer(*panel); });
    }
};

TEST_F(StepEngineTest, OnlyTheHoleTakesThePointerAndTheLastStepEndsTheTutorial) {
    Begin({{.step = 1, .nameToFind = "Panel/A"},
           {.step = 2, .nameToFind = "Panel/B", .nameToAllowMove = "Panel/C"}});
    Wait(0.2);
    Tap(kB);
    // The button reaches 100 pixels to each side of its centre, but the hole is narrower: 41
    // pixels away is still masked, while 39 gets through.
    Tap(kA + Vec2{41, 0});
    EXPECT_EQ(clicks, "");
    Tap(kA + Vec2{39, 0});
    // Step 2 lets C take the pointer without being its target, so C is clicked and the step stays.
    Tap(kC);
    EXPECT_EQ(clicks, "AC");
    EXPECT_EQ(Player().tutorialStep, 2);

    Tap(kB);
    Frames();
    EXPECT_TRUE(tutorial::IsDone());
    EXPECT_NE(Player().tutorialDoneTimer, "");
    // With the tutorial over the mask is gone, and A can be clicked although no step names it.
    Tap(kA);
    EXPECT_EQ(clicks, "ACBA");
}

TEST_F(StepEngineTest, ActionsTimeoutsConditionsAndCheckpointsEachPassTheirStep) {
    int actions = 0;
    Begin({{.step = 1, .isAction = true, .timeout = 1, .callback = [&] { ++actions; }},
           {.step = 2, .isWait = true, .timeout = 2},
           {.step = 3,
            .isWait = true,
            .isNoMask = true,
            .isCanSkip = true,
            .gotoStep = 7,
            .methodNameIf = "IsRich"},
           {.step = 7, .namesToCheck = {"Panel/A", "Panel/B"}, .isMultiNameCheck = true},
           {.step = 8}});
    // Neither this tap nor the one after the wait reaches A: the action of step 1 and the wait of
    // step 2 both keep the pointer from the buttons.
    Tap(kA);
    Wait(1.1);
    Tap(kA);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(tutorial::CurrentStep(), 2);
    EXPECT_EQ(clicks, "");

    // Long enough for the 2 seconds of step 2. Step 3 then holds, because the gold is not yet
    // above 100; 101 is the least that lets it go on to step 7.
    Wait(4);
    EXPECT_EQ(tutorial::CurrentStep(), 3);
    Player().gold.value = 101;
    Wait(0.6);
    // The second tap on A does not count for B, and C is not in the list, so step 7 still waits. B
    // completes it, which leaves "AAB" in `clicks`.
    for (const Vec2& position : {kA, kA, kC}) Tap(position);
    EXPECT_EQ(tutorial::CurrentStep(), 7);
    Tap(kB);
    EXPECT_EQ(clicks, "AAB");
    EXPECT_EQ(tutorial::CurrentStep(), 8);
}

TEST_F(StepEngineTest, AnUntilCheckHoldsItsStepAndANewSceneResumesFromTheRestartStep) {
    const auto hasGold = [](double least) {
        // The check gives its answer through the manager's flag, not through a return value.
        // Exactly 50 is enough.
        TutorialManager::Instance()->IsUntilCheckPass = Player().gold.value >= least;
    };
    Begin({{.step = 1, .nameToFind = "Panel/A", .isFollowUntil = true, .checkBy = hasGold, .untilValue = 50},
           {.step = 2, .restartStep = 1, .nameToFind = "Panel/B"}});
    Wait(0.2);
    Tap(kA);
    EXPECT_EQ(tutorial::CurrentStep(), 1);
    Player().gold.value = 50;
    Tap(kA);
    EXPECT_EQ(tutorial::CurrentStep(), 2);

    // The step reached was 2, but its restartStep sends the new scene back to 1. The gold is still
    // 50, so one tap on A passes it again.
    Current<Scenes>().Load("Buttons");
    Wait(0.2);
    EXPECT_EQ(tutorial::CurrentStep(), 1);
    Tap(kA);
    EXPECT_EQ(tutorial::CurrentStep(), 2);
}

TEST_F(StepEngineTest, AWrongTargetLeavesTheStepAndHidesTheArrowUntilTheNext) {
    Begin({{.step = 1, .nameToFind = "Panel/A"}, {.step = 2, .nameToFind = "Panel/B"}, {.step = 3}});
    Wait(0.6);
    ASSERT_TRUE(pointers->arrow->IsActive());
    // B is the target of step 2, not of the current step, so the call must not advance anything.
    TutorialManager::Instance()->NextStep(panel->Find("B"));
    EXPECT_EQ(tutorial::CurrentStep(), 1);
    EXPECT_FALSE(pointers->arrow->IsActive());

    Tap(kA);
    Wait(0.6);
    EXPECT_EQ(tutorial::CurrentStep(), 2);
    EXPECT_TRUE(pointers->arrow->IsActive());
}

TEST_F(StepEngineTest, ATapThatIsBothReportedAndHeardPassesOneStep) {
    // Both steps have the same target, so a tap that counted twice, once as heard and once as
    // reported, would land on step 3 at once.
    Begin({{.step = 1, .nameToFind = "Panel/A"}, {.step = 2, .nameToFind = "Panel/A"}, {.step = 3}});
    Object& a = *panel->Find("A");
    a.Get<Button>()->onClick.Bind([&a] { tutorial::Report(a); });
    Tap(kA);
    EXPECT_EQ(tutorial::CurrentStep(), 2);
    Tap(kA);
    EXPECT_EQ(tutorial::CurrentStep(), 3);
}

TEST_F(StepEngineTest, TheStorySkipGoesToTheFirstStepOfPlayWithoutTheStepsBetween) {
    std::vector<Step> table;
    // Each step carries the same event, so a step that was played on the way would leave one more
    // "Tutorial1_1" in the list below.
    for (int number = 1; number <= SkipStory::kFirstPlayStep; ++number)
        table.push_back({.step = number, .trackingEvent = TUTORIALTRACKINGEVENTS::Tutorial1_1});
    Begin(table);
    // Drops what the start has sent, so that only the events of the skip are compared.
    Current<SentEvents>().Take();
    Object::Create("Skip").Add<SkipStory>();
    Frames();
    EXPECT_EQ(tutorial::CurrentStep(), SkipStory::kFirstPlayStep);
    EXPECT_EQ(Player().tutorialStep, SkipStory::kFirstPlayStep);
    EXPECT_THAT(Current<SentEvents>().Take(),
                testing::ElementsAre("Tutorial1_1", "Skip_story", "Finished_Story"));
}

TEST_F(StepEngineTest, TheHooksRaiseTheGemsOnlyToWhatIsNeededAndWatchTheCurrentTarget) {
    Begin({{.step = 1}, {.step = 2, .nameToFind = "Panel/A"}, {.step = 3}});
    TutorialSupporter& hooks = *TutorialSupporter::Instance();
    // 140 is a floor, not an amount to add: 139 becomes 140, and 500 stays as it is.
    for (const auto& [before, after] : {std::pair{0, 140}, {139, 140}, {140, 140}, {500, 500}}) {
        Player().gem.value = before;
        hooks.MakeSureGemEnoughToContinue();
        EXPECT_EQ(Player().gem.value, after) << "from " << before;
    }

    const auto isTaskInactive = hooks.conditions.at("IsTaskInactive");
    // Step 1 names no target, and that does not count as an inactive one.
    EXPECT_FALSE(isTaskInactive());
    TutorialManager::Instance()->NextStep(nullptr);
    Wait(0.2);
    ASSERT_EQ(tutorial::CurrentStep(), 2);
    EXPECT_FALSE(isTaskInactive());
    panel->Find("A")->SetActive(false);
    EXPECT_TRUE(isTaskInactive());
    EXPECT_TRUE(hooks.conditions.at("IsSkipStory")());
}

TEST_F(StepEngineTest, ARestoredBackupSetsTheStepThatTheNextSceneTakesUp) {
    Begin({{.step = 1, .nameToFind = "Panel/A"}, {.step = 2, .nameToFind = "Panel/B"}, {.step = 3}});
    // The copy is taken while step 1 is current, so only the changed step tells it from the live
    // record.
    PlayerData backup = Player();
    backup.tutorialStep = 2;
    ServiceCenter::Instance()->RestorePlanB(backup);
    EXPECT_EQ(tutorial::CurrentStep(), 2);

    // The restored step is current at once, but the tap that passes it comes after the scene has
    // been loaded again.
    Current<Scenes>().Load("Buttons");
    Wait(0.2);
    Tap(kB);
    EXPECT_EQ(tutorial::CurrentStep(), 3);
}

/// A saved step inside the first delivery, and the first delivery order if any.
struct DeliveryResume {
    int saved;
    std::optional<int> firstOrder;
    int resumed;
};

class DeliveryResumeTest : public StepEngineTest, public testing::WithParamInterface<DeliveryResume> {};

TEST_P(DeliveryResumeTest, TheFirstDeliveryStartsOverOrIsBehindThePlayer) {
    const DeliveryResume& resume = GetParam();
    // Set before Begin, because the tutorial chooses its step from the record when the scene
    // starts.
    Player().tutorialStep = resume.saved;
    if (resume.firstOrder) {
        FactoryOrderData order;
        order.id = *resume.firstOrder;
        Player().factoryOrderDatas.push_back(order);
    }
    Begin({{.step = 101}, {.step = 105}, {.step = 111}, {.step = 112}});
    EXPECT_EQ(tutorial::CurrentStep(), resume.resumed);
    // Resuming elsewhere does not write to the record: a player saved at 105 who starts over at
    // 101 still has 105 there.
    EXPECT_EQ(Player().tutorialStep, resume.saved);
}

// From 105, an order 1001 means starting over at 101, while another order or none means going on
// at 111. Saves at 101 and 111 resume where they are, even with an order that would decide
// otherwise at 105.
INSTANTIATE_TEST_SUITE_P(Saves, DeliveryResumeTest,
                         testing::Values(DeliveryResume{105, 1001, 101}, DeliveryResume{105, 1002, 111},
                                         DeliveryResume{105, std::nullopt, 111},
                                         DeliveryResume{101, 1002, 101}, DeliveryResume{111, 1001, 111}));

}  // namespace
}  // namespace brevanta
