/*
 * Follows one delivery order through crafting, shipping, running out, being extended and being
 * given up. The fixture fills `order` and `save`; a test changes them first, then PlayTaken writes
 * the order into the save and starts the game from it. After that the live record is read through
 * Player() and Taken(), and changes to `order` or `save` no longer reach the game. Deadlines count
 * from the launch, so the time spent on loading is part of them.
 */
#include "core/record/time_text.h"
#include "orders/delivery_view.h"
#include "orders/order_deadline.h"
#include "orders/order_rules.h"
#include "orders/shipment.h"
#include "play/order_panel_test.h"
#include "playtest/target.h"
#include "tutorial/tutorial_hints.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

class DeliveryOrder : public OrderPanelTest {
protected:
    // The two tasks need 5 + 4 = 9 of the first material and 2 of the second, so a stock of 10 and
    // 2 is just enough for both.
    DeliveryOrder() {
        order.id = 1007;
        order.customerId = 2;
        order.coin = 500;
        order.roomName = "LivingRoom1";
        order.shipping = true;
        order.timeToFinish = 300;
        order.factoryOrderTaskDatas = {{"Decor_1.1", "Decor_1.1", {5, 2}}, {"Decor_1.2", "Decor_1.2", {4}}};
        save.material.materials = {10, 2};
    }

    /// With `order` taken, and due so long after the launch.
    void PlayTaken(double secondsLeft) {
        // A negative number of seconds gives an order that is already late when the game starts.
        order.finishTimer = launch.now.AddSeconds(secondsLeft).ToString();
        save.factoryOrderDatas = {order};
        save.currentInListOrder = 2;
        save.isViewOrder = true;
        Play();
    }
    void OpenWorkshop(const std::string& slot) {
        Tap(slot);
        Tap("FinishButton");
    }
    void Craft(const std::string& slot) {
        OpenWorkshop(slot);
        game->Drag("material1", "craftMachine");
        game->Wait(2);
        Tap("completeButton");
    }
    // Refers into the live list, so it must not be kept across a change of that list. With no
    // order left, at() throws instead of reading past the end.
    static FactoryOrderData& Taken() { return Player().factoryOrderDatas.at(0); }
    bool IsExpired() { return Shows("Time is up!"); }

    FactoryOrderData order;
};

TEST_F(DeliveryOrder, IsCraftedPieceByPieceAndCannotExpireOnceShipped) {
    PlayTaken(300);
    OpenWorkshop("Task1");
    const Vec2 machine = playtest::PointOf("craftMachine");
    // PointOf and Drag measure y from opposite edges of the screen, hence the flip. The 120 to the
    // right makes the drop miss the machine.
    game->Drag("material2", Vec2{machine.x + 120, kScreenSize.y - machine.y});
    game->Wait(2);
    Tap("craftDecorPopup/Panel/closeButton");
    EXPECT_EQ(Stock(), 10) << "dropped beside the machine";
    EXPECT_FALSE(CameraPanning::INSTANCE()->_isCuongChePanning);

    Craft("Task1");
    EXPECT_FALSE(Orders().delivery->orderInfoShippingButton->IsInteractable());
    Craft("Task2");
    // 10 - 5 - 4 leaves 1, and 2 - 2 leaves 0. The missed drop above has cost nothing.
    EXPECT_EQ(Player().material.materials, MaterialAmounts({1, 0}));

    // The deadline is moved to two seconds from now and the count is started anew to take it up.
    // The waits of 0.1 and 2.7 seconds then carry the shipment past it.
    Taken().finishTimer = TimeFromNow(2);
    Orders().deadline->StartCountingOrderTimer();
    Tap("orderInfoShippingButton", 0.1);
    const int routines = game->Stats().routines;
    // A second claim while the truck is under way must be ignored; an unchanged number of routines
    // shows that it started nothing.
    Orders().shipment->ClaimShownOrder();
    EXPECT_EQ(game->Stats().routines, routines);
    Tracking().UpdateObject(Player().material);
    game->Wait(2.7);
    EXPECT_FALSE(Shows("Done")) << "a redraw leaves the pieces on the truck";
    EXPECT_FALSE(IsExpired());
    EXPECT_EQ(Player().currentSelectOrder, order.id);
}

TEST_F(DeliveryOrder, ACraftWhoseMaterialsOrOrderAreGoneTakesNothing) {
    PlayTaken(300);
    OpenWorkshop("Task1");
    game->Drag("material1", "craftMachine");
    // The stock falls below the price of 5 after the drag but before the piece is completed, so
    // the price has to be checked again at the end.
    Stock() = 4;
    game->Wait(2);
    Tap("completeButton");
    EXPECT_FALSE(Taken().factoryOrderTaskDatas[0].finished);

    OpenWorkshop("Task2");
    game->Drag("material1", "craftMachine");
    // The order goes away while the machine is still working, so there is no task left to pay for
    // and the stock stays at 4 and 2.
    Orders().deadline->ExitOrder();
    game->Wait(2);
    EXPECT_EQ(Player().material.materials, MaterialAmounts({4, 2}));
}

TEST_F(DeliveryOrder, RunsOutAndIsExtendedForGemsFromTheMomentOfPaying) {
    save.gem.value = 20;
    PlayTaken(20);
    EXPECT_FALSE(IsExpired());
    // Loading has used up part of the 20 seconds, so 15 more are enough to pass the deadline.
    game->Wait(15);
    EXPECT_TRUE(IsExpired());
    // Longer than an extension lasts.
    game->Wait(OrderDeadline::kExtensionSeconds + 20);
    Tap("orderExpiredPanel/Panel/gemButton");
    EXPECT_FALSE(IsExpired());
    EXPECT_EQ(Player().gem.value, 0);
    // An extension added to the old deadline would have passed already, so about 600 seconds left
    // means that it counts from the payment. The order's own time grows by the same 600, from 300
    // to 900.
    EXPECT_NEAR(SecondsLeft(Taken().finishTimer), 599, 1);
    EXPECT_EQ(Taken().timeToFinish, 900);
}

TEST_F(DeliveryOrder, IsExtendedForAVideo) {
    PlayTaken(0);
    Tap("orderExpiredPanel/Panel/videoButton", 6);
    EXPECT_FALSE(IsExpired());
    // The extension starts somewhere within the 6 seconds given to the video, hence the wider
    // tolerance.
    EXPECT_NEAR(SecondsLeft(Taken().finishTimer), 598, 2);
}

TEST_F(DeliveryOrder, TheExpiredPanelsCornerAsksBeforeItGivesTheOrderUp) {
    PlayTaken(0);
    Tap("orderExpiredPanel/Panel/closeButton");
    // Going back must return to the expired panel with the order kept; the second round confirms
    // and loses it.
    Tap("giveUpPanel/Panel/backButton");
    EXPECT_TRUE(IsExpired());
    EXPECT_EQ(Player().factoryOrderDatas.size(), 1u);

    Tap("orderExpiredPanel/Panel/closeButton");
    Tap("confirmGiveUpButton");
    EXPECT_FALSE(IsExpired());
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
}

TEST_F(DeliveryOrder, NineMinutesLateAndShortOfGemsItIsGivenUp) {
    save.gem.value = 19;
    // 540 seconds late is still inside the ten minutes, so the player is asked. With 19 gems, one
    // short of the price, the shop is offered and nothing is spent.
    PlayTaken(-540);
    Tap("orderExpiredPanel/Panel/gemButton");
    EXPECT_EQ(Player().gem.value, 19);
    Tap("confirmShopPanel/Panel/closeButton");
    Tap("giveUpButton");
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
    EXPECT_TRUE(Player().mapOrderData.order2Cancelled);
    EXPECT_TRUE(Shows("Pickup orders"));
}

TEST_F(DeliveryOrder, IsTakenAwayTenMinutesAfterItsDeadline) {
    PlayTaken(-600);
    EXPECT_FALSE(IsExpired());
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
    EXPECT_EQ(Player().currentInListOrder, 0);
    EXPECT_FALSE(Player().isViewOrder);
}

TEST_F(DeliveryOrder, WithAnUnknownCustomerPieceAndBoosterItShowsAndCanBeGivenUp) {
    order.customerId = 99;
    order.booster = "Booster_9.9";
    order.factoryOrderTaskDatas[0].itemId = "../nothing(";
    PlayTaken(15);
    Tap("Task1", 12);
    Tap("giveUpButton");
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
}

TEST_F(DeliveryOrder, TakingSetsTheDeadlineOnceAndANewOfferInItsSlotDoesNotReplaceIt) {
    order.timeToFinish = 1;
    save.mapOrderData.order1Data = order;
    Play();
    Player().currentInListOrder = 1;
    Orders().delivery->CreateAllNewOrder(1);
    // A copy, not a reference, so that the later comparison is with the order as it was when
    // taken.
    const FactoryOrderData taken = Taken();
    EXPECT_NEAR(SecondsLeft(taken.finishTimer), 600, 1);
    game->Wait(2);
    Orders().delivery->CreateAllNewOrder(1);

    // The offer on the map becomes another order, but switching the views away and back must still
    // show the one taken before. Creating the order again below is what replaces it.
    Player().mapOrderData.order1Data->id = kFirstDeliveryId;
    Tap("nonOrderImage");
    Tap("orderInfoAvatar");
    EXPECT_TRUE(Player().isViewOrder);
    EXPECT_EQ(Taken(), taken);

    Orders().delivery->CreateAllNewOrder(1);
    EXPECT_EQ(Taken().finishTimer, "");
    EXPECT_TRUE(Shows("No rush"));
}

TEST_F(DeliveryOrder, ASaveThatShowsAnOrderWhichItLacksOpensOnThePickupOrders) {
    save.isViewOrder = true;
    save.currentInListOrder = 2;
    QueuePickup(1, 1, 1);
    Play();
    EXPECT_TRUE(Shows("Pickup orders"));
    EXPECT_EQ(Player().currentInListOrder, 0);
}

TEST_F(DeliveryOrder, APickupsCoinsReachTheTopBarThoughTheViewsAreSwitchedWhileItIsPacked) {
    QueuePickup(1, 1, 777);
    PlayTaken(300);
    // A reference to the live counter, so the checks below read its value at their own moment.
    const double& shownCoins = ServiceCenter::Instance()->tempGold;
    // Until the top bar has done its first counting.
    game->Wait(3);
    Tap("nonOrderImage");
    Tap("Task1");
    // The short wait lets the views be switched while the pickup is still being packed. It leaves
    // the record at once, but the counter stays at 0 until the coins arrive.
    Tap("ClaimButton", 0.1);
    Tap("orderInfoAvatar");
    Tap("nonOrderImage");
    EXPECT_TRUE(Player().randOrderDatas.empty());
    EXPECT_EQ(shownCoins, 0);
    game->Wait(6);
    EXPECT_EQ(shownCoins, 777);
}

TEST_F(DeliveryOrder, AStoredWaitForAPieceHoldsTheShipmentBackUntilItEnds) {
    for (FactoryOrderTaskData& task : order.factoryOrderTaskDatas) task.finished = true;
    // Both pieces are finished, but the second has a wait that ends 20 seconds after the launch.
    // Loading and the 15 seconds below outlast it.
    order.factoryOrderTaskDatas[1].timeDate = launch.now.AddSeconds(20).ToString();
    PlayTaken(300);
    EXPECT_FALSE(Orders().delivery->orderInfoShippingButton->IsInteractable());
    game->Wait(15);
    EXPECT_TRUE(Orders().delivery->orderInfoShippingButton->IsInteractable());
}

TEST_F(DeliveryOrder, TheTutorialHandReachesTheSixthPieceAndGoesWhenNoneCanBeMade) {
    // Every task costs 50, more than the stock of 10, except the last, which costs 1. The hand
    // therefore has one slot to point at, the last.
    order.factoryOrderTaskDatas.assign(kMostTasks, {"Decor_1.1", "Decor_1.1", {50}});
    order.factoryOrderTaskDatas.back().materials = {1};
    PlayTaken(300);
    Object& hand = Object::Create("TaskHand");
    hand.SetActive(false);
    Object::Create("Hint").Add<TutorialOrderHint>().tutorialTaskHand = hand;
    game->Wait(0.1);
    ASSERT_TRUE(hand.IsActive());
    EXPECT_EQ(hand.Position(), Orders().slots.back()->Owner().Position() + Vec2(0, 0.2f));

    Player().material.materials[0] = 0;
    // The stock was written directly, so the change is reported here for the hint to be brought up
    // to date.
    Tracking().UpdateObject(Player().material);
    game->Wait(0.1);
    EXPECT_FALSE(hand.IsActive());
}

}  // namespace
}  // namespace brevanta
