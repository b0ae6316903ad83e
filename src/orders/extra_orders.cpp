/*
 * Charges gems or starts a video, and both ways end in AddWaitingOrders, which raises the record's
 * waitingRandOrder and redraws the counts. The gem way adds the orders at once, while the video
 * way adds them when the reward callback reaches OnVideoWatched. Opening the panel locks camera
 * panning and closing it unlocks, so a way out of the panel has to go through
 * CloseGetmoreRandOrder.
 */
#include "orders/extra_orders.h"

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "orders/pickup_queue.h"
#include "shop/my_money.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {

void ExtraOrders::ShowGetmoreRandOrder() {
    LockPanning();
    PlaySound(&SoundManager::buttonSound);
    getmoreByGemFx->Owner().SetActive(false);
    getmoreRandOrderPanel->SetActive(true);
    getmoreGemCostText->SetText(std::to_string(kGemCost));
    getmoreGetText->SetText(
        fmt::format("Get <color=lime>{} pickup Orders</color> immediately.\n"
                    "You don't need to wait for <color=lime>{} seconds</color>.",
                    randOrderGet, PickupQueue::randOrderTimer * randOrderGet));
    ShowWaitingCount();
}

void ExtraOrders::CloseGetmoreRandOrder() {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    getmoreRandOrderPanel->SetActive(false);
}

void ExtraOrders::GetRandOrderByGem() {
    PlaySound(&SoundManager::buttonSound);
    IntTracking& gem = Player().gem;
    // Exactly 5 gems are enough. With 4 nothing is charged, and the panel closes first so that
    // panning is unlocked before the gem shop is asked for.
    if (gem.value < kGemCost) {
        CloseGetmoreRandOrder();
        return FactorySceneUI::Instance()->onGemShopWanted.Raise();
    }
    gem.value -= kGemCost;
    AddWaitingOrders();
    Tracking().UpdateObject(gem);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Get_More_POrder_Gem);
    getmoreByGemFx->SetText(fmt::format("+{}", randOrderGet));
    // Hidden and shown again, because the effect plays when its object is shown and a second
    // purchase could find it still active.
    getmoreByGemFx->Owner().SetActive(false);
    getmoreByGemFx->Owner().SetActive(true);
}

void ExtraOrders::GetRandOrderByAds() {
    PlaySound(&SoundManager::buttonSound);
    // Holds a handle and tests it when called, since the component may be gone by the time the
    // video ends.
    const auto reward = [self = Handle<ExtraOrders>(this)] {
        if (self) self->OnVideoWatched();
    };
    MyMoney::Instance()->ShowVideoReward(
        reward, [] {}, kMoreOrderPlacement);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Get_More_POrder_Ad_Tap);
}

void ExtraOrders::ShowWaitingCount() {
    const PlayerData& player = Player();
    waitingRandOrderText->SetText(std::to_string(player.waitingRandOrder));
    getmoreHaveText->SetText(
        fmt::format("You have {} pickup Orders in Queue now.", player.randOrderDatas.size()));
}

void ExtraOrders::AddWaitingOrders() {
    Player().waitingRandOrder += randOrderGet;
    ShowWaitingCount();
}

void ExtraOrders::OnVideoWatched() {
    AddWaitingOrders();
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Get_More_POrder_Ad_Completion);
    getmoreCongratulation->SetActive(true);
    getmoreCongratulationText->SetText(fmt::format("+{}", randOrderGet));
    MyAppmetrica::Instance()->LogAdsVideo(kMoreOrderPlacement);
}

}  // namespace brevanta
