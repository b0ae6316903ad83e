/*
 * Plays the pickup orders through the factory's own buttons: how they arrive, how a claim is paid,
 * and what happens to orders that are bought or brought by a video. The tests prepare the queue
 * and the stock in the save, tap slots by name and wait in game time, then compare the live player
 * record with the expected counts. Some call the queue or the popup directly, to repeat a request
 * that a tap has made already.
 */
#include "factory/factory_scene_ui.h"
#include "orders/pickup_queue.h"
#include "orders/pickup_view.h"
#include "play/order_panel_test.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

class PickupOrders : public OrderPanelTest {
protected:
    static int Queued() { return static_cast<int>(Player().randOrderDatas.size()); }
    // Does not wait after the press, so a test can act at once on the claim or choose its own
    // delay.
    void Claim(const std::string& slot) {
        Tap(slot);
        game->Tap("ClaimButton");
    }
};

TEST_F(PickupOrders, ANewPlayerGetsFourSmallOrdersThenABurstThenOneInEachCycle) {
    save.prevRandOrderId = 0;
    save.material.materials = {32};
    Play();
    EXPECT_FALSE(Shows("Pickup orders"));

    Orders().queue->PaperFromCustomer();
    game->Wait(20);
    std::vector<double> wood;
    for (const auto& order : Player().randOrderDatas)
        wood.push_back(order.factoryOrderTaskDatas[0].materials[0]);
    // The four orders add up to 7 + 7 + 6 + 12 = 32, the whole stock, which is why claiming them
    // all leaves zero.
    EXPECT_EQ(wood, std::vector<double>({7, 7, 6, 12}));

    // Claimed from the back, so that the slots still to be tapped keep their orders as the queue
    // shortens.
    for (const char* slot : {"Task4", "Task3", "Task2", "Task1"}) Claim(slot);
    game->Wait(5);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Stock(), 0);

    Player().canGenerateOrder = true;
    Orders().queue->CanGenerateOrder();
    // A switch of views asks for the burst again.
    game->Tap("nonOrderImage");
    for (int second = 1; second <= 4; ++second) {
        // Slightly more than a second, so that each check falls just after an arrival and the
        // repeated request would show as an extra order.
        game->Wait(1.02);
        EXPECT_EQ(Queued(), second);
    }
    game->Wait(0.3);
    EXPECT_TRUE(Shows("00:15"));
    game->Wait(14.2);
    EXPECT_TRUE(Shows("00:01"));
    EXPECT_EQ(Queued(), 4);
    game->Wait(30);
    EXPECT_EQ(Queued(), 5);
    EXPECT_FALSE(Shows("Next order"));
}

TEST_F(PickupOrders, AClaimTakesFromTheMachineFirstAndPaysOnceAlsoAcrossARestart) {
    QueuePickup(1, 5, 70);
    QueuePickup(2, 5, 900);
    save.machineStorage.materials = {3};
    save.material.materials = {4};
    Play();
    Claim("Task1");
    // Claims again right after the tap. The order takes the 3 in the machine and 2 of the 4 in
    // stock, leaving 2; a second payment would show in the gold.
    Orders().pickup->ClaimSelectedOrder();
    EXPECT_EQ(Player().machineStorage.materials[0], 0);
    EXPECT_EQ(Stock(), 2);
    EXPECT_EQ(Player().gold.value, 70);

    Tap("Task2");
    EXPECT_TRUE(Shows("More materials needed"));
    Orders().pickup->ClaimSelectedOrder();
    Restart();
    WaitForScene(scene::kFactory);
    game->Wait(0.5);
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(Player().gold.value, 70);
    EXPECT_EQ(Stock(), 2);
}

TEST_F(PickupOrders, AnOpenPopupStaysWithItsOrderAsTheQueueMovesUp) {
    QueuePickup(1, 1, 1);
    QueuePickup(2, 1, 20);
    QueuePickup(3, 1, 300);
    save.material.materials = {9};
    Play();
    Claim("Task1");
    game->Wait(0.5);
    Tap("Task2", 6);
    EXPECT_EQ(Queued(), 2);
    Tap("ClaimButton", 6);
    // Order 2 pays 20 on top of the 1 from order 1. Had the popup followed its slot to order 3,
    // the sum would be 301.
    EXPECT_EQ(Player().gold.value, 21);
    EXPECT_TRUE(CameraPanning::INSTANCE()->IsEnabled());
}

TEST_F(PickupOrders, BoughtOrdersWaitForRoomAndAFreedPlaceWaitsAWholeCycle) {
    for (int id = 1; id <= 5; ++id) QueuePickup(id, 1, 1);
    save.canGenerateOrder = true;
    save.material.materials = {9};
    save.gem.value = 9;
    Play();
    Claim("Task1");
    game->Wait(4.8);
    EXPECT_TRUE(Shows("00:15"));

    Tap("getmoreRandOrderButton");
    Tap("getmoreRandOrderPanel/Panel/gemButton");
    EXPECT_EQ(Player().gem.value, 4);
    EXPECT_EQ(Queued(), 5);
    // Five orders cost 5 of the 9 gems. Four were queued after the claim, so one bought order
    // fills the free place and four wait.
    EXPECT_EQ(Player().waitingRandOrder, 4);
    Tap("getmoreRandOrderPanel/Panel/closeButton");

    Claim("Task1");
    game->Wait(4.8);
    EXPECT_EQ(Queued(), 5);
    EXPECT_EQ(Player().waitingRandOrder, 3);

    bool isShopWanted = false;
    FactorySceneUI::Instance()->onGemShopWanted.Add(Orders(), [&] { isShopWanted = true; });
    Tap("getmoreRandOrderButton");
    Tap("getmoreRandOrderPanel/Panel/gemButton");
    // The 4 gems left do not cover another 5, so the shop is asked for and neither gems nor
    // waiting orders change.
    EXPECT_TRUE(isShopWanted);
    EXPECT_EQ(Player().gem.value, 4);
    EXPECT_EQ(Player().waitingRandOrder, 3);
}

TEST_F(PickupOrders, AVideoBringsFiveMore) {
    QueuePickup(1, 1, 1);
    save.canGenerateOrder = true;
    Play();
    Tap("getmoreRandOrderButton");
    Tap("getmoreRandOrderPanel/Panel/videoButton", 6);
    EXPECT_TRUE(Shows("+5"));
    // One order was there and five are added; the sum is checked because some of them may still be
    // waiting.
    EXPECT_EQ(Queued() + Player().waitingRandOrder, 6);
}

}  // namespace
}  // namespace brevanta
