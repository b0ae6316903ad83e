/*
 * Checks the arithmetic of a machine's cycle, output, upgrade cost and closed time, the names of
 * its events, and the authored machine data. `MachineRules` reads the table and the player record
 * that the fixture owns, so a test alters these and asks the same `first` again. The last test
 * instead runs against the real tables and loads what they name.
 */
#include "factory/machines/machine_rules.h"

#include "engine/anim/skeleton.h"
#include "factory/machines/machine_events.h"
#include "factory/map_table.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

/// Machines with the default design: 3 a level in 3 s less 0.9 a level, upgraded for 30 coins times 1.9.
class MachineRulesTest : public testing::Test {
protected:
    MachineRulesTest() {
        for (int i = 0; i < kMaterialCount; ++i) table.designs[i].materialID = i + 1;
        // Level 10 doubles the output and locks further upgrades until machine 3 is unlocked.
        // Level 20 gives a factor of 5, and its 0 means no lock.
        table.designs[0].machineUnlockSprites = {
            {.levelUnlock = 10, .skin = "2", .revFactor = 2, .otherMachineUnlock = 3},
            {.levelUnlock = 20, .skin = "3", .revFactor = 5, .otherMachineUnlock = 0}};
        player.machineStorage.level[0] = 1;
    }

    MachineTable table;
    PlayerData player;
    const MachineRules first{table, player, 1};
};

TEST_F(MachineRulesTest, ACycleShortensWithLevelAndPrestigeDownToASecond) {
    EXPECT_FLOAT_EQ(first.CycleSeconds(1), 2.1f);
    // 3 - 3 * 0.9 = 0.3 seconds is raised to the minimum of 1. One prestige halves the cycle, so
    // level 2 reaches the minimum too: 1.2 / 2 = 0.6.
    EXPECT_EQ(first.CycleSeconds(3), 1);
    player.prestigeCount = 1;
    EXPECT_FLOAT_EQ(first.CycleSeconds(1), 1.05f);
    EXPECT_EQ(first.CycleSeconds(2), 1);
}

TEST_F(MachineRulesTest, OutputTakesTheLastMilestoneAndTheLastUnlockedFactor) {
    EXPECT_EQ(first.PlainOutput(9), 27);
    EXPECT_EQ(first.PlainOutput(10), 60);
    // 20 * 3 * 5 = 300: the factor of the last milestone replaces the earlier 2 and is not
    // multiplied by it.
    EXPECT_EQ(first.PlainOutput(20), 300);

    // The first number of an entry is its machine, and upgrade level n unlocks the first n
    // entries. Machine 1 thus passes over the 7 of machine 2, and at level 3 its factor 3 replaces
    // the 2. Levels beyond the list keep the last factor.
    table.upgradeFactoryToMachine.factoryMachineFactors = {{1, 2}, {2, 7}, {1, 3}};
    for (const auto& [level, output] : {std::pair{0, 3}, {2, 6}, {3, 9}, {20, 9}}) {
        player.factoryUpgrade3Level.value = level;
        EXPECT_EQ(first.PlainOutput(1), output) << level;
    }
}

TEST_F(MachineRulesTest, TheMainHouseRaisesThePlainOutputAndTheCoinRateOnly) {
    table.arrayPercentValueByLevelMainHouse = {10, 20, 50, 100};
    table.materialGoldFactors[2] = 10;
    player._levelMainHouse = 4;
    player.machineStorage.level = {4, 0, 6};
    // House level 4 adds 50 percent, the third entry: 12 * 1.5 = 18. The boosted output is 12 * 7
    // = 84, without the house.
    EXPECT_EQ(first.PlainOutput(4), 18);
    EXPECT_EQ(first.BoostedOutput(4, 7), 84);
    // Machine 3 makes 18 * 1.5 = 27, each worth 10. Both running machines are at the one-second
    // minimum, and the one at level 0 adds nothing.
    EXPECT_EQ(CoinRate(table, player), 18 + 27 * 10);
}

TEST_F(MachineRulesTest, UpgradesGrowDearerAndStopAtALockAndAtTheTop) {
    // 30 * 1.9 * 1.9 = 108.3, so level 1 costs the plain 30.
    EXPECT_NEAR(first.UpgradeCost(3), 108.3, 1e-4);
    player.gold.value = 30;
    EXPECT_TRUE(first.CanUpgrade(1));
    EXPECT_FALSE(first.CanUpgrade(2));
    player.factoryUpgrade1Level.value = 5;
    // Five levels of this upgrade take 6 percent off: 30 * 0.94 = 28.2.
    EXPECT_NEAR(first.UpgradeCost(1), 28.2, 1e-4);

    player.gold.value = 1e300;
    for (const int level : {9, 11, 20, 249}) EXPECT_TRUE(first.CanUpgrade(level)) << level;
    // Level 0 is not unlocked yet, 10 waits for machine 3, and 250 is the top. The gold is ample,
    // so price plays no part.
    for (const int level : {0, 10, 250}) EXPECT_FALSE(first.CanUpgrade(level)) << level;
    EXPECT_EQ(first.LockingMachine(10), 3);
    player.machineStorage.level[2] = 1;
    EXPECT_TRUE(first.CanUpgrade(10));
}

TEST_F(MachineRulesTest, ALevelLiesBetweenTwoMilestones) {
    for (const auto& [level, previous, next, skin] :
         {std::tuple{9, 1, 10, "1"}, {10, 10, 20, "2"}, {35, 20, 35, "3"}}) {
        EXPECT_EQ(first.PreviousMilestoneLevel(level), previous);
        // Past the last milestone the next one is the level itself, as with 35.
        EXPECT_EQ(first.NextMilestoneLevel(level), next);
        EXPECT_EQ(first.Design().SkinAt(level), skin);
    }
}

TEST_F(MachineRulesTest, ClosedTimePaysForWholeCycles) {
    EXPECT_EQ(first.ClosedTimeOutput(1, 2), 0);
    // A cycle takes 2.1 seconds, so 2 seconds complete none and are carried over in full.
    EXPECT_EQ(first.ClosedTimeRemainder(1, 2), 2);
    EXPECT_EQ(first.ClosedTimeOutput(1, -100), 0);

    player.factoryUpgrade2Level.value = 10;
    // 22 / 2.1 gives 10 whole cycles and leaves 22 - 21 = 1 second. Closed time pays a fifth, and
    // ten upgrade levels add 15 percent. The full payment drops the fifth, and here doubles the
    // output.
    EXPECT_NEAR(first.ClosedTimeOutput(1, 22), 3 * 10 * 0.2 * 1.15, 1e-5);
    EXPECT_NEAR(first.ClosedTimeOutputFull(1, 22, 2), 6 * 10 * 1.15, 1e-5);
    EXPECT_NEAR(first.ClosedTimeRemainder(1, 22), 1, 1e-4);
}

TEST(MachineEventsTest, NameTheMachineTheLevelAndTheMap) {
    using Names = std::vector<std::string>;
    const MachineDesign saw{.machineName = "Saw-mill"}, mixer{.machineName = "Paint Mixer", .materialID = 2};
    // Spaces and hyphens are dropped from the machine's name. Here 5 gives `Map002_003`, and 3
    // gives `Map002_001` below, so the last number counts on within one map.
    EXPECT_EQ(MachineUnlockEvent(mixer, 5), "PaintMixer_Map002_003_Unlocked");
    EXPECT_EQ(MachineLevelEvents(saw, 2, 0), (Names{"Sawmill_Lv002_Map001", "Sawmill_Lv002_Map1"}));
    EXPECT_EQ(MachineLevelEvents(saw, 10, 4), Names{"Sawmill_Lv010_Map1"});
    EXPECT_EQ(MachineLevelEvents(saw, 50, 3), Names{"Sawmill_Lv050_Map002_001"});
    EXPECT_EQ(MachineLevelEvents(mixer, 1, 0), Names{"PaintMixer_Lv001_Map1"});
    EXPECT_EQ(MachineLevelEvents(mixer, 1, 1), Names{});
    // Levels without an event give an empty list, not an empty name.
    for (const int level : {11, 45, 250}) EXPECT_EQ(MachineLevelEvents(saw, level, 0), Names{}) << level;
}

using MachineTableTest = HubTest;

TEST_F(MachineTableTest, TheAuthoredMachinesCanBePlayed) {
    // A new player must be able to afford the first machine, or the game could not begin.
    EXPECT_LE(Machines().Design(1).costUnlock, Player().gold.value);
    EXPECT_EQ(&Current<MapTable>().At(kLastPrestige), &Current<MapTable>().maps.back());
    for (const MachineDesign& design : Machines().designs) {
        Skeleton& view = Object::Create("View").Add<Skeleton>(design.rig, "working");
        for (const MachineUnlockSprite& milestone : design.machineUnlockSprites) {
            // Skins and sprites are looked up by name, so a wrong name in the data shows when it
            // is loaded.
            EXPECT_NO_THROW(view.SetSkin(milestone.skin));
            EXPECT_NO_THROW(LoadSprite(milestone.sprite));
        }
    }
}

}  // namespace
}  // namespace brevanta
