/*
 * Plays the factory to check how machines are bought, tapped, collected from and upgraded, and how
 * the scenery on their spots gives way. Play turns a list of levels and a sum of coins into a
 * save, where a level above 0 means an owned machine. Tests then act by tapping named objects or
 * by calling a machine directly, and compare the live record with what the screen shows. Machine
 * ids and scenery names count from 1, but the lists in the record count from 0.
 */
#include <algorithm>

#include "core/service_center.h"
#include "engine/audio/audio_output.h"
#include "engine/gfx/canvas.h"
#include "engine/widgets/button.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/machines/material_from_max.h"
#include "factory/machines/new_material_panel.h"
#include "factory/scenery/detail_forest_manager.h"
#include "factory/scenery/health.h"
#include "play/factory_test.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

using enum StateDeitalForestElementEnum;

class MachinesTest : public FactoryTest {
protected:
    void Fell(const std::string& obstacle, int index) {
        // Taps until the obstacle is down. The limit of 20 keeps the loop from running for ever if
        // it never falls, and the caller's check then fails.
        for (int taps = 0; taps < 20 && Scenery(index) == notdestroyed; ++taps) game->Tap(obstacle);
    }

    static FactoryMachine& Machine(int id) { return FactoryManager::Instance()->Machine(id); }
    static bool IsOffered(int id) { return Machine(id).purchase->buyMachineButton->Owner().IsActive(); }
    static StateDeitalForestElementEnum Scenery(int index) {
        return Player()._listDetailForestElementStat[index].stateDeitalForestElementEnum;
    }

    const std::string kConfirm = "upgradeMachineConfirmButton";
};

TEST_F(MachinesTest, TheFirstMachineIsBoughtTappedAndCollected) {
    Play({}, 20);
    EXPECT_FALSE(IsOffered(2));
    TapAndWait("BuyMachine1");
    EXPECT_TRUE(Shows("Buy Sawmill?"));
    TapAndWait("newMachineConfirmButton", 2);
    EXPECT_EQ(Player().gold.value, 20 - Machines().Design(1).costUnlock);
    EXPECT_EQ(Player().houseValue.value, 13);
    EXPECT_TRUE(Player().machineStorage.unlocked[0]);
    EXPECT_TRUE(Sent("Sawmill_Map001_001_Unlocked"));
    EXPECT_FALSE(IsOffered(1));
    EXPECT_TRUE(IsOffered(2));

    // A known point in the cycle: the first tap brings 2.7 down to about 2, and two more taps
    // finish it. The store then grows by exactly one cycle's revenue.
    Machine(1).production->coolDownTimer = 2.7f;
    const double before = Machine(1).Store();
    game->Tap("Machine1");
    EXPECT_NEAR(Machine(1).production->coolDownTimer, 2, 0.05);
    game->Tap("Machine1");
    TapAndWait("Machine1", 0.1);
    const double made = Machine(1).Store();
    EXPECT_EQ(made, before + Machine(1).GetCurrentRevenue());

    TapAndWait("Machine1/Signs/Result", 1.8);
    EXPECT_EQ(Player().material.materials[0], made);
    EXPECT_EQ(Machine(1).Store(), 0);
    EXPECT_TRUE(CameraPanning::INSTANCE()->IsEnabled());

    Player().material.materials[0] = 4321;
    TapAndWait("storageText");
    EXPECT_TRUE(Shows("4.3K"));
    TapAndWait("storagePopup/Panel/closeButton");
    EXPECT_FALSE(CameraPanning::INSTANCE()->_ISLOCKPANNING);
}

TEST_F(MachinesTest, TheSecondMachineIsNotOfferedAtTheStartWhileNoOrdersCome) {
    save.canGenerateOrder = false;
    Play({1});
    EXPECT_FALSE(IsOffered(2));
}

TEST_F(MachinesTest, AnObstacleOnTheNextSpotGoesForGoodAndOthersGrowBack) {
    // The coins are far more than enough, so a machine that is not offered is held back by
    // something other than its price.
    Play({1, 1}, 1e9);
    EXPECT_FALSE(IsOffered(3));
    Fell("Scenery1", 0);
    game->Wait(0.5);
    EXPECT_EQ(Scenery(0), alwaysdestructed);
    // The taps that fell the obstacle must not go on to the purchase tag that appears on the same
    // spot.
    EXPECT_FALSE(Shows("Buy Loom?"));
    Fell("Scenery2", 1);
    // Machine 4 is not next in line yet, so its obstacle is merely down and may grow back, unlike
    // the one on the spot of machine 3.
    EXPECT_EQ(Scenery(1), destructed);
    EXPECT_FALSE(IsOffered(4));

    // Ten seconds away are enough for the second obstacle to grow back, so it has to be felled
    // again.
    Restart(10);
    Arrive();
    EXPECT_EQ(Scenery(1), notdestroyed);
    Fell("Scenery2", 1);
    TapAndWait("BuyMachine3");
    TapAndWait("newMachineConfirmButton", 1.5);
    EXPECT_TRUE(Shows("You have unlocked Fabric."));
    // Buying machine 3 makes the spot of machine 4 the next one, which turns its felled obstacle
    // from down for now into gone for good.
    EXPECT_EQ(Scenery(1), alwaysdestructed);
    EXPECT_TRUE(IsOffered(4));
}

TEST_F(MachinesTest, ASpotFelledJustBeforeTheLoadStaysClearOnceItsTagShows) {
    // Felled so shortly before that it is still down when the factory comes after the loading screen.
    save._listDetailForestElementStat[0] = {
        ._index = 0, ._time = launch.now.AddSeconds(10), .stateDeitalForestElementEnum = destructed};
    Play({1, 1});
    EXPECT_TRUE(IsOffered(3));
    EXPECT_EQ(Scenery(0), alwaysdestructed);

    // By now the time stored for the obstacle has passed, so it would be standing again had the
    // spot not been cleared for good.
    Restart(10);
    Arrive();
    EXPECT_TRUE(IsOffered(3));
    EXPECT_FALSE(DetailForestManager::Instance()->detailForestElements[0]->Owner().IsActive());
}

TEST_F(MachinesTest, AnObstaclesBarShowsWhatIsLeftForAQuarterOfASecondAfterEachTap) {
    Play({1, 1});
    const Health& health = *DetailForestManager::Instance()->detailForestElements[0]->_health;
    const float full = health._pivotFillTop->Scale().x;
    // Each tap takes a third of the bar. The looks at 0.2 and 0.3 seconds lie on either side of
    // the quarter of a second for which it shows.
    for (const float left : {2.f / 3, 1.f / 3}) {
        game->Tap("Scenery1");
        EXPECT_NEAR(health._pivotFillTop->Scale().x, full * left, 1e-5);
        game->Wait(0.2);
        EXPECT_TRUE(health._rootHealth->IsActive());
        game->Wait(0.1);
        EXPECT_FALSE(health._rootHealth->IsActive());
    }
    EXPECT_EQ(Scenery(0), notdestroyed);
    // The third tap takes the last third and fells it.
    game->Tap("Scenery1");
    EXPECT_EQ(Scenery(0), alwaysdestructed);
}

TEST_F(MachinesTest, AfterAMoveASpotThatWasClearedForGoodIsOffered) {
    save.prestigeCount = 3;
    save._listDetailForestElementStat[0].stateDeitalForestElementEnum = alwaysdestructed;
    Play({1}, 1e9);
    EXPECT_FALSE(IsOffered(3));
    // The cleared spot alone is not enough: machine 3 is offered once machine 2 is owned. Buy is
    // called directly, without the popup.
    Machine(2).purchase->Buy();
    EXPECT_TRUE(IsOffered(3));
}

TEST_F(MachinesTest, TheNewMaterialWaitsUntilTheLevelUpOfThePurchaseIsClosed) {
    // The fixture's level of 1000 keeps level-ups away, so it is lowered here to let the purchase
    // cause one.
    save.level = 1;
    save.houseValue = {.value = 120, .level = 1};
    Play({1}, 1e6);
    TapAndWait("BuyMachine2");
    TapAndWait("newMachineConfirmButton", 3);
    const Object& levelUp = Controller().levelUpPopup->Owner();
    const Object& material = Controller().materialUnlockPanel->Owner();
    EXPECT_TRUE(levelUp.IsActive());
    EXPECT_FALSE(material.IsActive());

    TapAndWait("levelUpPopup/Panel/claimButton");
    EXPECT_FALSE(levelUp.IsActive());
    EXPECT_TRUE(Shows("You have unlocked Paint."));
    TapAndWait("materialUnlockPanel/Panel/okButton");
    EXPECT_FALSE(material.IsActive());
}

TEST_F(MachinesTest, AHoldRepeatsAfterASecondUntilTheCoinsRunOut) {
    Play({1});
    Player().gold.value = 0.01;
    // The coins pay for exactly the eight steps from level 1 to 9. The extra 0.01 keeps rounding
    // from making the last step too dear.
    for (int level = 1; level <= 8; ++level) Player().gold.value += Machine(1).GetUpgradeCost(level);
    TapAndWait("Machine1/Signs/upgradeButton");
    EXPECT_TRUE(Sent("Sawmill_PopupUpgrade_1stOpen"));

    // Letting go is a click, and buys a level too.
    (void)Current<AudioOutput>().TakePlayed();
    // The first hold ends before the repeat begins, so just the release buys: 1 to 2. The second
    // gives three repeats and the release, 2 to 6. The third is long enough for many more, but the
    // coins end at 9.
    for (const auto& [seconds, level] : {std::pair{0.9, 2}, {1.25, 6}, {3, 9}}) {
        game->Hold(kConfirm, seconds);
        EXPECT_EQ(Player().machineStorage.level[0], level) << seconds;
    }
    EXPECT_NEAR(Player().gold.value, 0.01, 1e-6);
    // Once the coins are short the hold stops, and no refused step clicks.
    EXPECT_EQ(std::ranges::count(Current<AudioOutput>().TakePlayed(), "button"), 8);
    EXPECT_TRUE(Sent("Sawmill_PopupUpgrade_1stTapUpgrade"));
}

TEST_F(MachinesTest, AHoldStopsAtAMilestonesLock) {
    Play({1}, 1e30);
    // Finds the first level at which another machine is required, looking no further than the top
    // level.
    int locked = 1;
    while (locked < kTopMachineLevel && Machine(1).Rules().LockingMachine(locked) == 0) ++locked;
    TapAndWait("Machine1/Signs/upgradeButton");
    // The time grows with the number of levels to climb, so the hold would run past the lock if
    // nothing stopped it.
    game->Hold(kConfirm, 2 + locked * 0.1);
    EXPECT_EQ(Machine(1).currentLevel, locked);
    EXPECT_TRUE(Shows("to keep upgrading this machine."));
}

TEST_F(MachinesTest, AHoldStopsAtTheTopAndClosingBringsTheLevelUp) {
    save.level = 1;
    // Owning the other machines keeps their locks out of the way, so the top level is what ends
    // the hold.
    Play({247, 1, 1, 1, 1, 1, 1, 1}, 1e30);
    TapAndWait("Machine1/Signs/upgradeButton");
    game->Hold(kConfirm, 3);
    EXPECT_EQ(Machine(1).currentLevel, kTopMachineLevel);
    EXPECT_TRUE(Shows("Max level!"));
    // The house has gained enough for new levels, but they wait until the popup is closed and then
    // come together, from 1 to 3.
    EXPECT_EQ(Player().level, 1);

    TapAndWait("upgradeMachinePopup/Panel/closeButton");
    EXPECT_EQ(Player().level, 3);
}

TEST_F(MachinesTest, BoostersMultiplyOutputAndTap) {
    const std::string later = launch.now.AddSeconds(3600).ToString();
    save.x2Timer = later;
    save.usingBoosters = {{.timeRemaining = later, .dRemainingSeconds = 3600, .id = "Booster_1.1", .x = 3},
                          {.timeRemaining = later, .dRemainingSeconds = 3600, .id = "Booster_4.1", .x = 2}};
    Play({1});
    // The bonuses are added, not multiplied: 3 + 2 gives 5 where a product would give 6.
    EXPECT_EQ(Machine(1).GetCurrentRevenue(), 5 * Machine(1).GetCurrentRevenueNonBooster());
    EXPECT_TRUE(FactoryManager::Instance()->x25Fx->IsActive());

    int taps = 0;
    Machine(1).production->onTapped.Bind([&taps] { ++taps; });
    game->Wait(5);
    // Two taps a second make 10 in 5 seconds; one more or less depends on when the first falls.
    EXPECT_NEAR(taps, 10, 1);
}

TEST_F(MachinesTest, DraggingTheMapByALevelButtonOpensNothing) {
    Play({1});
    // ScreenRect counts y from the other edge than Drag does, so the point is flipped first. The
    // drag begins on the button itself, where a plain tap would open the popup.
    const Vec2 button = playtest::Flipped(ScreenRect(Machine(1).purchase->upgradeButton->Owner()).Center());
    game->Drag(button, button + Vec2{60, -40});
    EXPECT_FALSE(Shows("Hold to keep upgrading"));
}

TEST_F(MachinesTest, TheMapCanBeDraggedWhileIconsFly) {
    save.machineStorage.materials = {0, 50};
    Play({1, 1});
    // The short wait leaves the collected icons still in flight when the drag begins.
    TapAndWait("Machine2/Signs/Result", 0.6);
    game->Drag("Machine1", Vec2{1000, 700});
    EXPECT_LT(CameraPanning::INSTANCE()->Owner().Position().x, -2);
}

TEST_F(MachinesTest, TheTutorialsHintsComeAndGo) {
    Play({1}, 1000);
    MachineHints& hints = *Machine(1).hints;
    const Object& arrow = *Machine(1).purchase->upgradeAvailableImage;
    // Both hints are started together but end differently: the first goes by itself within 10.4
    // seconds, while the arrow stays enlarged until the upgrade button is tapped.
    hints.TutorialShowCollectHint();
    hints.TutorialShowUpgradeHint();
    EXPECT_TRUE(hints.tutorialHint->IsActive());
    game->Wait(10.4);
    EXPECT_FALSE(hints.tutorialHint->IsActive());
    EXPECT_GT(arrow.Scale().x, 1.4f);

    TapAndWait("Machine1/Signs/upgradeButton");
    EXPECT_EQ(arrow.Scale().x, 1);
    EXPECT_FALSE(hints.upgradeGlow->IsActive());
}

TEST_F(MachinesTest, MaxFillsTheFirstStore) {
    // No machine is owned here, yet the first one's store must still take in the material.
    Play({});
    Object& max = FactorySceneUI::Instance()->effects->AddChild("Max");
    max.AddChild("Wood");
    MaterialFromMax(max);
    game->Wait(2.5);
    EXPECT_EQ(Machine(1).Store(), 25);
}

}  // namespace
}  // namespace brevanta
