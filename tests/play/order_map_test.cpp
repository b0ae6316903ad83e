/*
 * Covers the order map from its offers to the prestige steps. The tests prepare a save, open the
 * map over a running factory, tap its pins and popups, and compare the screen with the player's
 * data. Offers come in batches of three with rising ids, so an id tells which batch and slot an
 * order came from. The later tests use the panel behind the expand button, where orders, coins and
 * a machine decide whether the town can grow or be left for the next.
 */
#include "engine/base/clock.h"
#include "engine/widgets/button.h"
#include "orders/map/city_table.h"
#include "orders/map/city_view.h"
#include "orders/map/map_popup.h"
#include "orders/map/order_preview_popup.h"
#include "orders/map/prestige_panel.h"
#include "play/factory_test.h"
#include "room/decor.h"

namespace brevanta {
namespace {

using testing::Contains;
using testing::ElementsAre;

class OrderMapTest : public FactoryTest {
protected:
    OrderMapTest() {
        save.houseValue.value = 2000;
        save.gem.value = 7;
    }

    // Starts the factory too, so a test must finish its changes to the save before this call;
    // later ones go through Player().
    void OpenMap(double coins = 0) {
        Play({20}, coins);
        TapAndWait("openMapButton");
    }

    static MapPopup& Map() { return *MapPopup::Instance(); }
    static MapOrderData& Offers() { return Player().mapOrderData; }
    static std::vector<int> OpenPins() {
        std::vector<int> slots;
        for (int slot = 1; slot <= kMapSlotCount; ++slot) {
            // Slots count from one and the pins from zero, so slot 2 is pins[1]. A pin counts as
            // open if its button can be pressed.
            if (Map().pins[slot - 1].button->IsInteractable()) slots.push_back(slot);
        }
        return slots;
    }
};

TEST_F(OrderMapTest, AnOfferIsPreviewedTakenAndCancelled) {
    OpenMap();
    TapAndWait("order1Transform");
    EXPECT_TRUE(Shows("24h"));
    TapAndWait("order2Button");
    // A copy, so that the offer can still be compared after taking it has changed the player's
    // data.
    const FactoryOrderData offer = *Offers().order2Data;
    EXPECT_TRUE(Shows(offer.description));
    EXPECT_TRUE(Shows(DecorName(offer.factoryOrderTaskDatas.back().itemId)));

    TapAndWait("takeOrderButton");
    EXPECT_THAT(game->Events(), Contains("Delivery_Order_Received_Map001_001_003"));
    ASSERT_EQ(Player().factoryOrderDatas.size(), 1u);
    EXPECT_EQ(Player().factoryOrderDatas[0].id, offer.id);
    EXPECT_FALSE(Map().IsShowing());
    EXPECT_FALSE(IsCameraLocked());

    TapAndWait("openMapButton");
    // While an order is taken, its own pin alone stays open. Cancelling turns this round: the
    // other two open and the pin of the cancelled order locks.
    EXPECT_THAT(OpenPins(), ElementsAre(2));
    TapAndWait("order2Transform");
    TapAndWait("cancelOrderButton");
    EXPECT_THAT(game->Events(), Contains("Delivery_Order_Deleted_Map001_001"));
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
    EXPECT_FALSE(Player().isViewOrder);
    EXPECT_THAT(OpenPins(), ElementsAre(1, 3));
}

TEST_F(OrderMapTest, AfterARefreshANewOfferReplacesTheTakenOrder) {
    OpenMap();
    TapAndWait("order1Transform");
    TapAndWait("takeOrderButton");
    TapAndWait("openMapButton");
    TapAndWait("gemRefreshButton");
    TapAndWait("confirmRefreshButton");
    EXPECT_EQ(Player().gem.value, 7 - MapPopup::gemToRefresh);
    // The refresh replaces the offers but not the order already taken, which keeps id 1001. The
    // new batch is 1004 to 1006, so slot 3 gives 1006, and taking it puts it in the old order's
    // place.
    EXPECT_EQ(Player().factoryOrderDatas.at(0).id, 1001);
    EXPECT_THAT(OpenPins(), ElementsAre(1, 2, 3));

    TapAndWait("order3Transform");
    TapAndWait("takeOrderButton");
    EXPECT_EQ(Player().factoryOrderDatas.at(0).id, 1006);
    EXPECT_FALSE(Offers().order1Cancelled);
}

TEST_F(OrderMapTest, ARefreshThatTheGemsDoNotCoverChangesNothing) {
    OpenMap();
    TapAndWait("gemRefreshButton");
    // The gems are lowered while the confirmation is already open, so the amount has to be checked
    // again at the moment of confirming.
    Player().gem.value = MapPopup::gemToRefresh - 1;
    TapAndWait("confirmRefreshButton");
    EXPECT_EQ(Player().gem.value, MapPopup::gemToRefresh - 1);
    EXPECT_EQ(Offers().order1Data->id, 1001);

    int shopRequests = 0;
    Controller().onGemShopWanted.Add(Map(), [&] { ++shopRequests; });
    // With too few gems from the outset, the button asks for the gem shop once instead of opening
    // the confirmation.
    TapAndWait("gemRefreshButton");
    EXPECT_EQ(shopRequests, 1);
}

TEST_F(OrderMapTest, OffersAreReplacedOnceWhenTheirTimeIsUp) {
    OpenMap();
    TapAndWait("Map/Panel/closeButton");
    Current<Clock>().ShiftCalendar(54 * 60 + 30);
    TapAndWait("openMapButton");
    // Offers last four hours: after 54 and a half minutes, three hours and a little over five
    // minutes remain, shown as 03:05.
    EXPECT_TRUE(Shows("Refresh in\n03:05"));

    TapAndWait("order1Transform");
    Current<Clock>().ShiftCalendar(4 * 3600);
    // Beyond the shift the game needs running time to notice that the offers are out of date; 61
    // seconds cover a check made once a minute.
    game->Wait(61);
    EXPECT_EQ(Player().prevOrderId, 1006);
    EXPECT_FALSE(Shows("24h")) << "the preview still shows the old offer";

    TapAndWait("Preview/Panel/closeButton");
    TapAndWait("Map/Panel/closeButton");
    Current<Clock>().ShiftCalendar(4 * 3600);
    game->Wait(61);
    // With the map closed, the old batch stays although its time is up. Opening the map brings the
    // next one, and only one: the last id goes from 1006 to 1009.
    EXPECT_EQ(Player().prevOrderId, 1006);
    TapAndWait("openMapButton");
    EXPECT_EQ(Player().prevOrderId, 1009);
}

TEST_F(OrderMapTest, GivingUpALateOrderClosesItsPreviewAndLocksItsPin) {
    OpenMap();
    TapAndWait("order2Transform");
    TapAndWait("takeOrderButton");
    TapAndWait("openMapButton");
    TapAndWait("order2Transform");
    // Waits for the whole time the order allows, which makes it late and brings up the button for
    // giving it up.
    game->Wait(Player().factoryOrderDatas.at(0).timeToFinish);
    TapAndWait("giveUpButton");
    EXPECT_FALSE(OrderPreviewPopup::Instance()->IsShowing());
    EXPECT_THAT(OpenPins(), ElementsAre(1, 3));

    TapAndWait("Map/Panel/closeButton");
    TapAndWait("getNewOrder");
    EXPECT_TRUE(Map().IsShowing());
}

TEST_F(OrderMapTest, AStoredOfferOfUnknownThingsCanBeLookedAt) {
    FactoryOrderData& offer = save.mapOrderData.order1Data.emplace();
    // Customer, room, booster and decor are all ids that no table is expected to hold. The preview
    // must open all the same and offer the order.
    offer.customerId = 99;
    offer.roomName = "../nowhere";
    offer.booster = "Booster_9.9";
    offer.factoryOrderTaskDatas.emplace_back().itemId = "Decor_77.1";
    save.currentInListOrder = 0;
    save.mapOrderData.timeRemaining = "2026-03-02T12:00:00";
    OpenMap();
    TapAndWait("order1Transform");
    EXPECT_TRUE(Shows("Take order"));
}

TEST_F(OrderMapTest, ThePanelSaysWhatIsMissing) {
    save.fameCount = 7;
    OpenMap(40'000);
    TapAndWait("expandButton");
    // The first step asks for 10 deliveries, so 7 leave 3 to go. The three needs are listed
    // together, and one unmet need is enough to keep the button locked.
    for (const char* text : {"Deliver 3 more orders", "Buy this machine first", "Earn 60"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    EXPECT_FALSE(Map().prestige->enhanceButton->IsInteractable());

    TapAndWait("houseImage");
    EXPECT_TRUE(Shows("Complete more Delivery Orders to Expand!"));
    // The hint goes away by itself, without a tap, within two seconds.
    game->Wait(2);
    EXPECT_FALSE(Shows("Complete more Delivery Orders to Expand!"));
}

class TownStarsTest : public OrderMapTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TownStarsTest, CountTheStepsTakenInTheTown) {
    // Each pair holds a prestige count and the stars it should show: 2 gives two stars in the
    // first town, and 3 gives none, as it is the first count in the second.
    const auto [count, stars] = GetParam();
    save.prestigeCount = count;
    save.fameCount = 10 * count;
    OpenMap();
    // Map numbers start at one, the list of houses at zero.
    const CityView::House& town = Map().city->houses[MapNumberAt(count) - 1];
    EXPECT_EQ(std::ranges::count_if(town.stars, [](const Handle<Object>& star) { return star->IsActive(); }),
              stars);
}

// A move leaves the old town behind with its flag, and starts the new one without stars.
INSTANTIATE_TEST_SUITE_P(SomeSteps, TownStarsTest,
                         testing::Values(std::pair{2, 2}, std::pair{3, 0}, std::pair{4, 1},
                                         std::pair{kLastPrestige, 3}));

class PrestigeStepTest : public OrderMapTest, public testing::WithParamInterface<int> {};

TEST_P(PrestigeStepTest, IsTakenFromTheMap) {
    const int count = GetParam();
    save.prestigeCount = count;
    // Deliveries and coins are enough for the step, so the machine alone is missing at first. For
    // count 0 that means a fame count of 10.
    save.fameCount = 10 * (count + 1);
    OpenMap(ServiceCenter::prestigeGolds[count] + 1);
    TapAndWait("expandButton");
    EXPECT_FALSE(Map().prestige->enhanceButton->IsInteractable()) << "the machine is not there yet";
    EXPECT_FALSE(Map().prestige->moveButton->Owner().IsActive());
    TapAndWait("prestigePanel/Panel/closeButton");

    const PrestigeMachineLevel need = Current<CityTable>().prestigeMachineLevel[count];
    // The level is set directly in the player's data, and the panel is opened anew so that it
    // judges the needs again. Machine ids start at one.
    Player().machineStorage.level[need.machineID - 1] = need.machineLevel;
    TapAndWait("expandButton");
    // Steps 2 and 5 lead out of a town, to counts 3 and 6, so they go through the move button; the
    // others enhance the town in place.
    TapAndWait(count == 2 || count == 5 ? "moveButton" : "enhanceButton");
    TapAndWait("confirmButton");
    EXPECT_EQ(Player().prestigeCount, count + 1);
}

// Range leaves out its end, so the last step tested is the one that reaches kLastPrestige.
INSTANTIATE_TEST_SUITE_P(EveryStep, PrestigeStepTest, testing::Range(0, kLastPrestige));

}  // namespace
}  // namespace brevanta
