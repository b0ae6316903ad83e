#include <algorithm>

#include "core/record/document.h"
#include "core/record/time_text.h"
#include "core/scene_names.h"
#include "core/service_center.h"
#include "engine/base/clock.h"
#include "engine/widgets/button.h"
#include "factory/factory_scene_ui.h"
#include "orders/map/city_table.h"
#include "orders/map/map_popup.h"
#include "orders/map/order_preview_popup.h"
#include "orders/map/prestige_panel.h"
#include "play/play_test.h"
#include "room/decor.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

using testing::Contains;
using testing::ElementsAre;

class OrderMapTest : public PlayTest {
protected:
    OrderMapTest() {
        save.tutorialStep = 1000;
        save.houseValue.value = 2000;
        // No level-up comes between.
        save.level = 1000;
        save.gem.value = 7;
        Own(1, 20);
    }

    /// Every machine up to this one, at this level.
    void Own(int lastMachine, int level) {
        std::fill_n(save.machineStorage.level.begin(), lastMachine, level);
        std::fill_n(save.machineStorage.unlocked.begin(), lastMachine, true);
    }
    void OpenMap() {
        StartFrom(ToDocument(save));
        WaitForScene(scene::kFactory);
        game->Wait(2);
        Press("openMapButton");
    }
    void Press(const std::string& target) {
        game->Tap(target);
        game->Wait(0.6);
    }

    static MapPopup& Map() { return *MapPopup::Instance(); }
    static MapOrderData& Offers() { return Player().mapOrderData; }
    static std::vector<int> OpenPins() {
        std::vector<int> slots;
        for (int slot = 1; slot <= kMapSlotCount; ++slot) {
            if (Map().pins[slot - 1].button->IsInteractable()) slots.push_back(slot);
        }
        return slots;
    }

    PlayerData save;
};

TEST_F(OrderMapTest, AnOfferIsPreviewedTakenAndCancelled) {
    OpenMap();
    Press("order1Transform");
    EXPECT_TRUE(Shows("24h"));
    Press("order2Button");
    const FactoryOrderData offer = *Offers().order2Data;
    EXPECT_TRUE(Shows(offer.description));
    EXPECT_TRUE(Shows(DecorName(offer.factoryOrderTaskDatas.back().itemId)));

    Press("takeOrderButton");
    EXPECT_THAT(game->Events(), Contains("Delivery_Order_Received_Map001_001_003"));
    ASSERT_EQ(Player().factoryOrderDatas.size(), 1u);
    EXPECT_EQ(Player().factoryOrderDatas[0].id, offer.id);
    EXPECT_FALSE(Map().IsShowing());
    EXPECT_FALSE(CameraPanning::INSTANCE()->_ISLOCKPANNING);

    Press("openMapButton");
    EXPECT_THAT(OpenPins(), ElementsAre(2));
    Press("order2Transform");
    Press("cancelOrderButton");
    EXPECT_THAT(game->Events(), Contains("Delivery_Order_Deleted_Map001_001"));
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
    EXPECT_FALSE(Player().isViewOrder);
    EXPECT_THAT(OpenPins(), ElementsAre(1, 3));
}

TEST_F(OrderMapTest, AfterARefreshANewOfferReplacesTheTakenOrder) {
    OpenMap();
    Press("order1Transform");
    Press("takeOrderButton");
    Press("openMapButton");
    Press("gemRefreshButton");
    Press("confirmRefreshButton");
    EXPECT_EQ(Player().gem.value, 7 - MapPopup::gemToRefresh);
    EXPECT_EQ(Player().factoryOrderDatas.at(0).id, 1001);
    EXPECT_THAT(OpenPins(), ElementsAre(1, 2, 3));

    Press("order3Transform");
    Press("takeOrderButton");
    EXPECT_EQ(Player().factoryOrderDatas.at(0).id, 1006);
    EXPECT_FALSE(Offers().order1Cancelled);
}

TEST_F(OrderMapTest, ARefreshThatTheGemsDoNotCoverChangesNothing) {
    OpenMap();
    Press("gemRefreshButton");
    Player().gem.value = MapPopup::gemToRefresh - 1;
    Press("confirmRefreshButton");
    EXPECT_EQ(Player().gem.value, MapPopup::gemToRefresh - 1);
    EXPECT_EQ(Offers().order1Data->id, 1001);

    int shopRequests = 0;
    FactorySceneUI::Instance()->onGemShopWanted.Add(Map(), [&] { ++shopRequests; });
    Press("gemRefreshButton");
    EXPECT_EQ(shopRequests, 1);
}

TEST_F(OrderMapTest, OffersAreReplacedOnceWhenTheirTimeIsUp) {
    OpenMap();
    Press("Map/Panel/closeButton");
    Current<Clock>().ShiftCalendar(54 * 60 + 30);
    Press("openMapButton");
    EXPECT_TRUE(Shows("Refresh in\n03:05"));

    Press("order1Transform");
    Current<Clock>().ShiftCalendar(4 * 3600);
    game->Wait(61);
    EXPECT_EQ(Player().prevOrderId, 1006);
    EXPECT_FALSE(Shows("24h")) << "the preview still shows the old offer";

    Press("Preview/Panel/closeButton");
    Press("Map/Panel/closeButton");
    Current<Clock>().ShiftCalendar(4 * 3600);
    game->Wait(61);
    EXPECT_EQ(Player().prevOrderId, 1006);
    Press("openMapButton");
    EXPECT_EQ(Player().prevOrderId, 1009);
}

TEST_F(OrderMapTest, GivingUpALateOrderClosesItsPreviewAndLocksItsPin) {
    OpenMap();
    Press("order2Transform");
    Press("takeOrderButton");
    Press("openMapButton");
    Press("order2Transform");
    game->Wait(Player().factoryOrderDatas.at(0).timeToFinish);
    Press("giveUpButton");
    EXPECT_FALSE(OrderPreviewPopup::Instance()->IsShowing());
    EXPECT_THAT(OpenPins(), ElementsAre(1, 3));

    Press("Map/Panel/closeButton");
    Press("getNewOrder");
    EXPECT_TRUE(Map().IsShowing());
}

TEST_F(OrderMapTest, AStoredOfferOfUnknownThingsCanBeLookedAt) {
    FactoryOrderData& offer = save.mapOrderData.order1Data.emplace();
    offer.customerId = 99;
    offer.roomName = "../nowhere";
    offer.booster = "Booster_9.9";
    offer.factoryOrderTaskDatas.emplace_back().itemId = "Decor_77.1";
    save.currentInListOrder = 0;
    save.mapOrderData.timeRemaining = "2026-03-02T12:00:00";
    OpenMap();
    Press("order1Transform");
    EXPECT_TRUE(Shows("Take order"));
}

TEST_F(OrderMapTest, ThePanelSaysWhatIsMissing) {
    save.fameCount = 7;
    save.gold.value = 40'000;
    OpenMap();
    Press("expandButton");
    for (const char* text : {"Deliver 3 more orders", "Buy this machine first", "Earn 60"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    EXPECT_FALSE(Map().prestige->enhanceButton->IsInteractable());

    Press("houseImage");
    EXPECT_TRUE(Shows("Complete more Delivery Orders to Expand!"));
    game->Wait(2);
    EXPECT_FALSE(Shows("Complete more Delivery Orders to Expand!"));
}

class PrestigeStepTest : public OrderMapTest, public testing::WithParamInterface<int> {};

TEST_P(PrestigeStepTest, IsTakenFromTheMap) {
    const int count = GetParam();
    save.prestigeCount = count;
    save.fameCount = 10 * (count + 1);
    save.gold.value = ServiceCenter::prestigeGolds[count] + 1;
    OpenMap();
    Press("expandButton");
    EXPECT_FALSE(Map().prestige->enhanceButton->IsInteractable()) << "the machine is not there yet";
    EXPECT_FALSE(Map().prestige->moveButton->Owner().IsActive());
    Press("prestigePanel/Panel/closeButton");

    const PrestigeMachineLevel need = Current<CityTable>().prestigeMachineLevel[count];
    Player().machineStorage.level[need.machineID - 1] = need.machineLevel;
    Press("expandButton");
    Press(count == 2 || count == 5 ? "moveButton" : "enhanceButton");
    Press("confirmButton");
    EXPECT_EQ(Player().prestigeCount, count + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PrestigeStepTest, testing::Range(0, kLastPrestige));

}  // namespace
}  // namespace brevanta
