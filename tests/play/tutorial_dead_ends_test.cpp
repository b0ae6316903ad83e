/*
 * Has a bot play the tutorial to its end while one kind of mishap strikes on step after step, to
 * show that none of them leaves the player stuck. Guide takes the action that the tutorial shows,
 * FreePlay steps in when Guide has none, and the mishap's callback runs the first time a step
 * number is seen. A separate test pins down a level-up that falls due during a guided step: it is
 * held back until the player is free, and then celebrated and paid.
 */
#include <functional>
#include <ostream>
#include <set>

#include "core/scene_names.h"
#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "play/play_test.h"
#include "playtest/bot/free_play.h"
#include "playtest/bot/guide.h"
#include "playtest/monkey.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

/// Enough for every step to be taken, with whatever a mishap costs.
constexpr int kMostActions = 600;
constexpr double kNight = 14 * kHour;
constexpr int kMonkeyActions = 150;

/// What befalls the player on the first frame of a step.
struct Mishap {
    const char* name;
    // Takes the base class, since TutorialMishapTest is itself parameterized on Mishap. Callbacks
    // that need its methods cast back, which holds because the call comes from that fixture's own
    // test.
    std::function<void(PlayTest& test, int step)> befall;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

class TutorialMishapTest : public PlayTest, public testing::WithParamInterface<Mishap> {
public:
    /// The player may use the whole factory: the step waits for something done in free play.
    static bool IsFree() {
        // Where FactorySceneUI has no instance the answer is false, so mishaps meant for free play
        // pass over steps taken in another scene.
        return !tutorial::IsDone() && !tutorial::IsLeading() && FactorySceneUI::Instance();
    }

    // What the mishaps may do to the game, which is the test's.
    void ComeBackLater(double seconds) {
        Restart(seconds);
        WaitForScene(scene::kFactory);
    }
    playtest::Driver& Game() { return *game; }
};

/// Some level is due to be celebrated, as after a purchase; the shop's close asks for the popup.
void LevelUpComesDue() {
    if (!FactorySceneUI::Instance()) return;
    ServiceCenter& hub = *ServiceCenter::Instance();
    // A house on level 1 would give the player level 0 below, so its value is first filled to the
    // current maximum and the level worked out anew.
    if (Player().houseValue.level == 1) {
        Player().houseValue.value = hub.currentMaxHouseValue;
        hub.CalculateHouseValueLevel(Player().houseValue.value);
        Tracking().UpdateObject(Player().houseValue);
    }
    // One level below the house leaves exactly one to celebrate: a house on level 3 puts the
    // player on 2.
    Player().level = Player().houseValue.level - 1;
    // Each time as though it were the first level-up that the tutorial waits for.
    Player().tutorialLevel5 = false;
    FactorySceneUI::Instance()->levelUpPopup->ShowIfLevelUp();
}

bool IsLevelUpShowing() {
    // Outside the factory there is no popup to ask, which counts as not showing.
    const Handle<FactorySceneUI> factory = FactorySceneUI::Instance();
    return factory && factory->levelUpPopup->IsOpen();
}

TEST_P(TutorialMishapTest, TheTutorialCanStillBeFinished) {
    Start();
    WaitForScene(scene::kFactory);
    // Step numbers already struck. Without this record a night away could strike again after every
    // action and hold the bot in one place.
    std::set<int> seen;
    for (int actions = 0; actions < kMostActions && !tutorial::IsDone(); ++actions) {
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
        // A popup under the mask could neither be read nor closed.
        EXPECT_FALSE(IsLevelUpShowing() && tutorial::IsLeading()) << "on step " << tutorial::CurrentStep();
        if (seen.insert(tutorial::CurrentStep()).second) GetParam().befall(*this, tutorial::CurrentStep());
    }
    EXPECT_TRUE(tutorial::IsDone()) << "on step " << tutorial::CurrentStep();
}

// The last argument turns a mishap's name into the end of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Mishaps, TutorialMishapTest,
                         testing::Values(Mishap{"NightAway",
                                                [](PlayTest& test, int) {
                                                    static_cast<TutorialMishapTest&>(test).ComeBackLater(
                                                        kNight);
                                                }},
                                         Mishap{"CoinsAndGemsSpent",
                                                [](PlayTest&, int) {
                                                    // Guided steps keep their money; the balances are
                                                    // emptied in free play alone.
                                                    if (!TutorialMishapTest::IsFree()) return;
                                                    Player().gold.value = 0;
                                                    Player().gem.value = 0;
                                                    Tracking().UpdateObject(Player().gold);
                                                    Tracking().UpdateObject(Player().gem);
                                                }},
                                         Mishap{"Monkey",
                                                [](PlayTest& test, int step) {
                                                    if (TutorialMishapTest::IsFree())
                                                        playtest::RunMonkey(
                                                            static_cast<TutorialMishapTest&>(test).Game(),
                                                            kMonkeyActions, step);
                                                }},
                                         Mishap{"LevelUp", [](PlayTest&, int) { LevelUpComesDue(); }}),
                         [](const testing::TestParamInfo<Mishap>& info) { return info.param.name; });

}  // namespace
}  // namespace brevanta

namespace brevanta {
namespace {

using TutorialLevelUpTest = PlayTest;

TEST_F(TutorialLevelUpTest, ALevelUpDuringAGuidedStepIsCelebratedOnceThePlayerIsFree) {
    Start();
    WaitForScene(scene::kFactory);
    constexpr int kSawmillTaps = 13;
    constexpr int kFirstFree = 17;
    for (int actions = 0; actions < kMostActions && tutorial::CurrentStep() < kSawmillTaps; ++actions) {
        playtest::Hand hand(*game);
        if (!playtest::Guide(hand).Step()) playtest::FreePlay(hand).Step();
    }
    // The level-up has to fall due while the tutorial still leads, or the checks below would prove
    // nothing.
    ASSERT_TRUE(tutorial::IsLeading());
    const int gems = Player().gem.value;
    LevelUpComesDue();
    game->Wait(2);
    // After two seconds neither popup nor gems may have come: the reward must not run ahead of its
    // celebration.
    EXPECT_FALSE(IsLevelUpShowing());
    EXPECT_EQ(Player().gem.value, gems);

    for (int actions = 0; actions < kMostActions && !IsLevelUpShowing(); ++actions) {
        playtest::Hand hand(*game);
        // Waits here instead of using FreePlay, so the popup has to open without a free action
        // helping it along.
        if (!playtest::Guide(hand).Step()) game->Wait(playtest::Hand::kGlance);
    }
    ASSERT_TRUE(IsLevelUpShowing());
    EXPECT_EQ(tutorial::CurrentStep(), kFirstFree);
    // The balance was read before the level-up fell due, so exactly one level's gems may have been
    // added since.
    EXPECT_EQ(Player().gem.value, gems + LevelUpPopup::kGemsPerLevel);
}

}  // namespace
}  // namespace brevanta
