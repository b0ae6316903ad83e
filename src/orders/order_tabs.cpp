/*
 * Switches the panel between its pickup and delivery views and moves the two tabs to match. Moving
 * the tabs and changing the view are separate steps: `Arrange` only animates, while the pickup and
 * delivery views redraw the slots. Headers, badges and the map lock are worked out from the
 * player's record at each call, so they must be shown again after the record changes.
 */
#include "orders/order_tabs.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "orders/delivery_view.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/pickup_queue.h"
#include "orders/pickup_view.h"
#include "tutorial/tutorial.h"
#include "ui/flying_icon.h"

namespace brevanta {
namespace {

constexpr float kSwapSeconds = 0.5f;

void MoveTab(Object& tab, Vec2 place, float scale) {
    // A tab may still be moving from the last switch, and the old tweens would pull against the
    // new ones.
    Current<Tweens>().Stop(tab);
    Tween::LocalMove(tab, place, kSwapSeconds);
    Tween::Scale(tab, scale, kSwapSeconds);
}

bool IsMapOpen() {
    return Player().houseValue.level >= TopBar::openMapUnlock;
}

}  // namespace

void OrderTabs::OnDeliveryTab() {
    // Not by its map slot: that holds another offer once the map has been refreshed.
    const std::vector<FactoryOrderData>& taken = Player().factoryOrderDatas;
    // With no order taken there is nothing to show, and `front()` below needs an entry.
    if (taken.empty()) return;
    ViewOrderNow();
    Orders().delivery->ShowOrderInfo(taken.front().id, Redraw::Afresh);
    PlaySound(&SoundManager::switchOrderSound);
}

void OrderTabs::OnPickupTab() {
    QuitCurrentOrderMove();
    QuitCurrentOrder();
    PlaySound(&SoundManager::switchOrderSound);
}

void OrderTabs::ViewOrderNow() {
    Arrange(orderInfoAvatar->Owner(), nonOrderImage->Owner());
}

void OrderTabs::QuitCurrentOrderMove() {
    Arrange(nonOrderImage->Owner(), orderInfoAvatar->Owner());
}

void OrderTabs::QuitCurrentOrder() {
    // Claimed orders go first, since the redraw fills the slots by place in the queue. The redraw
    // also sets the record to the pickup view, which `ShowNotices` then reads.
    DropClaimedPickupOrders(Player());
    Orders().pickup->ShowRandOrderInfo(Redraw::Afresh);
    ShowNotices();
    Orders().queue->ResumeIfAllowed();
}

void OrderTabs::OrderFly(const Image& previewAvatar) {
    Object& face =
        CopyIcon(*avatarFirstOrder, *FactorySceneUI::Instance()->effects, previewAvatar.Owner().Position());
    face.Require<Image>().sprite = previewAvatar.sprite;
    // `nonOrderImage` serves only to reach the tabs' parent. The target is the front place itself,
    // so it holds even while the tabs are moving.
    FlyIcon(face, nonOrderImage->Owner().Parent()->ToWorld().Point(vNonOrderOrg));
}

void OrderTabs::GetNewOrder() {
    if (IsMapOpen()) Orders().onMapWanted.Raise();
}

void OrderTabs::ShowOrderPreview() {
    Orders().onPreviewWanted.Raise(Player().currentMapOrder);
}

void OrderTabs::ShowHeader() {
    const bool isDelivery = Player().isViewOrder;
    const bool isTaken = Player().currentInListOrder > 0;
    // In the pickup view either the delivery tab or the button for a new order shows, depending on
    // whether an order is taken. In the delivery view the tab always shows and the button never
    // does.
    orderInfoAvatar->Owner().SetActive(isDelivery || isTaken);
    getNewOrder->Owner().SetActive(!isDelivery && !isTaken);
    pickupHeader->SetActive(!isDelivery);
    deliveryHeader->SetActive(isDelivery);
}

void OrderTabs::ShowNotices() {
    PlayerData& player = Player();
    // A badge is only for the view that is out of sight, so at most one of the two is lit.
    const bool deliveryCalls = !player.isViewOrder && IsOrder1AnyTaskHighlightOrFinish(player);
    orderMaterialNotice->SetActive(deliveryCalls);
    nonOrderMaterialNotice->SetActive(player.isViewOrder && IsAnyRandOrderHighlight(player));
    if (deliveryCalls && tutorial::IsUnderway()) {
        ServiceCenter::Instance()->AnalyticTracking(TUTORIALTRACKINGEVENTS::Tutorial3_7);
    }
}

void OrderTabs::ShowMapLock() {
    getNewOrder->SetInteractable(IsMapOpen());
    mapLock->SetActive(!IsMapOpen());
}

void OrderTabs::Arrange(Object& front, Object& back) {
    // `front_` changes as soon as a move begins, so a repeated call for the same tab does not
    // restart its animation.
    if (front_ == &front) return;
    front_ = front;
    MoveTab(front, vNonOrderOrg, 1);
    MoveTab(back, vAvatarOrg, backScale);
}

}  // namespace brevanta
