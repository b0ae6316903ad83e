/*
 * Brings the order view in line with the record, in full at `StartUp` and in place whenever
 * materials change. In both, `isViewOrder` picks the delivery or the pickup view. `StartUp` first
 * puts the record in order, then draws from it, and starts the deadline's countdown last.
 */
#include "orders/order_panel.h"

#include <algorithm>

#include "core/service_center.h"
#include "engine/anim/tween.h"
#include "orders/delivery_view.h"
#include "orders/extra_orders.h"
#include "orders/material_popup.h"
#include "orders/order_deadline.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "orders/pickup_queue.h"
#include "orders/pickup_view.h"

namespace brevanta {
namespace {

constexpr float kRiseSeconds = 0.4f;

bool HasMetOrders(const PlayerData& player) {
    return player.canGenerateOrder || player.prevRandOrderId > 0 || !player.randOrderDatas.empty() ||
           !player.factoryOrderDatas.empty();
}

}  // namespace

void OrderPanel::StartUp() {
    PlayerData& player = Player();
    // Has to come before the check for an empty pickup list below, so that claimed orders do not
    // count there.
    DropClaimedPickupOrders(player);
    if (player.factoryOrderDatas.empty()) {
        // A stored record may disagree, and would then offer no way to any order.
        player.isViewOrder = false;
        // A slot of 1 or more falls to 0, while a negative value stays: 3 becomes 0, -1 remains
        // -1.
        player.currentInListOrder = std::min(player.currentInListOrder, 0);
    } else {
        delivery->ShowCustomerAndRewards(player.factoryOrderDatas.front());
    }
    orderView->SetActive(HasMetOrders(player));
    Tracking().AddTracking(player.houseValue, *tabs, &OrderTabs::ShowMapLock);
    tabs->ShowMapLock();

    if (player.isViewOrder) {
        // `front()` has an order here, since `isViewOrder` was cleared above for an empty list.
        delivery->ShowOrderInfo(player.factoryOrderDatas.front().id, Redraw::Afresh);
        tabs->ViewOrderNow();
    } else {
        if (player.randOrderDatas.empty() && player.canGenerateOrder) queue->AddOrder();
        pickup->ShowRandOrderInfo(Redraw::Afresh);
    }
    queue->StartUp();
    extraOrders->ShowWaitingCount();
    deadline->StartCountingOrderTimer();
}

void OrderPanel::OnMaterialChanged() {
    if (Player().isViewOrder) {
        delivery->ShowOrderInfo(delivery->currentOrderShow, Redraw::InPlace);
    } else {
        pickup->ShowRandOrderInfo(Redraw::InPlace);
    }
    tabs->ShowNotices();
    materialPopup->RefreshPopup();
}

void OrderPanel::Reveal() {
    // Keeps the slide from playing again when the view is already there.
    if (orderView->IsActive()) return;
    orderView->SetActive(true);
    const Vec2 rest = orderView->AnchoredPosition();
    // Starts one view height below the resting place, which had to be read before this move.
    orderView->SetAnchoredPosition(rest - Vec2{0, orderView->Size().y});
    Tween::AnchoredMove(*orderView, rest, kRiseSeconds);
}

}  // namespace brevanta
