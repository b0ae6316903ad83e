/*
 * Checks the level tables for house value and experience as plain functions, and then the hub's
 * results for a player whose data the tests set directly or change through purchases.
 */
#include "core/progression.h"

#include <cmath>

#include "support/hub_test.h"

namespace brevanta {
namespace {

using namespace progression;
using ProgressionTest = HubTest;

// The expected values are the level, where it starts and where it ends: 150 is already level 2,
// which runs to 600. Negative values and NaN count as the start of level 1.
TEST(Progression, AHouseValueOnABoundaryBelongsToTheHigherLevel) {
    const std::pair<double, HouseLevel> cases[] = {
        {-5, {1, 0, 150}},    {NAN, {1, 0, 150}},      {149.9, {1, 0, 150}},
        {150, {2, 150, 600}}, {3599, {4, 1650, 3600}}, {37350, {10, 37350, 51000}},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(HouseLevelAt(value), expected) << value;
    EXPECT_EQ(HouseLevelAt(INFINITY).level, kTopHouseLevel);
}

TEST(Progression, ExperienceLevelsEndAtNine) {
    EXPECT_EQ(ExpLevelAt(39), (ExpLevel{1, 39, 40}));
    EXPECT_EQ(ExpLevelAt(40), (ExpLevel{2, 0, 46}));
    EXPECT_EQ(ExpLevelAt(1719), (ExpLevel{9, 454, 455}));
    // Level 9 is full at 1720. Instead of a tenth level its goal doubles from 455 to 910 and the
    // count starts again, so 1725 gives 5.
    EXPECT_EQ(ExpLevelAt(1725), (ExpLevel{9, 5, 910}));
}

TEST_F(ProgressionTest, PurchasesRaiseTheHouseValueUntilALevelUpIsDue) {
    Hub().AddHouseValueFromMachine(1, 1);
    EXPECT_EQ(Player().houseValue.value, 13);
    EXPECT_FALSE(Hub().IsLevelUp());

    Hub().AddHouseValueFromMachine(8, 200);
    Hub().AddHouseValueFromGarden(4, 10);
    EXPECT_EQ(Player().houseValue.value, 13 + 562 + 45);
    EXPECT_EQ(Hub().GetLevelUp(), 2);
    // Level 3 runs from 600 to 1650, and (1125 - 600) / 1050 is a half.
    EXPECT_FLOAT_EQ(Hub().GetHouseValueProgress(1125), 0.5f);

    Hub().ResetLevelUp();
    EXPECT_FALSE(Hub().IsLevelUp());
}

TEST_F(ProgressionTest, EachUpgradeHasItsOwnLevelAndRate) {
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
        // Levels 10, 20, 30 and 40, so reading the wrong upgrade's level would show.
        Player().FactoryUpgradeLevel(number).value = 10 * number;
    }
    EXPECT_FLOAT_EQ(Hub().GetCurrentFactoryUpgrade1Value(), 0.12f);
    EXPECT_FLOAT_EQ(Hub().GetNextFactoryUpgrade2Value(), 0.315f);
    EXPECT_FLOAT_EQ(Hub().GetNextFactoryUpgrade4Value(), 0.82f);
}

TEST_F(ProgressionTest, EarlierPrestigeStepsUseUpFame) {
    Player().fameCount = 25;
    Player().prestigeCount = 2;
    // The first two steps have used up 20 of the 25.
    EXPECT_EQ(Hub().GetFameCountInCurrentPrestige(), 5);
    EXPECT_TRUE(Hub().IsFameEnoughInPrestige(2));
    EXPECT_FALSE(Hub().IsFameEnoughInPrestige(3));
    EXPECT_FALSE(Hub().IsFameEnoughInPrestige(11));
}

}  // namespace
}  // namespace brevanta
