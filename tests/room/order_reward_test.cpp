/*
 * Checks what a delivered order shows and takes: the receipt's texts, and the materials, boosters
 * and fame after PayDelivery.
 */
#include "room/delivery/order_reward.h"

#include "support/hub_test.h"

namespace brevanta {
namespace {

using OrderRewardTest = HubTest;

TEST_F(OrderRewardTest, TheReceiptDropsFractions) {
    // Ten percent of 3 is 0.3, which becomes +0; of 10 it is a whole 1.
    EXPECT_EQ(GemLines(3, 10), (RewardLines{"3", "+0 (10.0%)", "3"}));
    EXPECT_EQ(GemLines(10, 10), (RewardLines{"10", "+1 (10.0%)", "11"}));
    EXPECT_EQ(BoosterLines(80, 12.5f), (RewardLines{"01m", "+10s (12.5%)", "01m:30s"}));
    EXPECT_EQ(BoosterLines(3600, 45), (RewardLines{"01h", "+27m (45.0%)", "01h"}));
    EXPECT_EQ(BonusText(15), "+15%");
    EXPECT_EQ(BonusText(7.5f), "+7.5%");
}

TEST_F(OrderRewardTest, AClaimTakesWhatUncraftedPiecesNeedButNeverMoreThanThereIs) {
    PlayerData& player = Player();
    player.machineStorage.materials = {5, 5, 5};
    player.material.materials = {10, 10, 10};
    player.fameCount = Hub().GetCurrentPrestigeStep();
    FactoryOrderData& order = player.factoryOrderDatas.emplace_back();
    order.id = 1001;
    order.booster = "Booster_9.9";
    order.factoryOrderTaskDatas.resize(2);
    // The machine storage pays first, then the other stock: 8 takes 5 and 3, leaving 0 and 7, and
    // 100 takes all there is. The finished task takes nothing, or the first storage would fall
    // below 2.
    order.factoryOrderTaskDatas[0].materials = {3, 8, 100};
    order.factoryOrderTaskDatas[1].materials = {1, 1, 1};
    order.factoryOrderTaskDatas[1].finished = true;

    EXPECT_TRUE(PayDelivery(1001, 0));
    EXPECT_FALSE(PayDelivery(1001, 0));
    EXPECT_EQ(player.machineStorage.materials, (MaterialAmounts{2, 0, 0}));
    EXPECT_EQ(player.material.materials, (MaterialAmounts{10, 7, 0}));
    EXPECT_TRUE(player.haveBoosters.empty());
    EXPECT_TRUE(player.isOverPrestige);
    EXPECT_EQ(player.fameCount, Hub().GetCurrentPrestigeStep());
}

}  // namespace
}  // namespace brevanta
