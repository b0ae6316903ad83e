/*
 * Checks that a delivery order can ship, sends the vehicle across with its pieces, and brings up
 * the loading cover for the room when the crossing time is over. ClaimOrder is the way in, and it
 * leaves the id of the order in currentSelectOrder.
 */
#include "orders/shipment.h"

#include "core/scene_names.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "orders/delivery_view.h"
#include "orders/material_popup.h"
#include "orders/order_deadline.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {

void Shipment::ClaimOrder(int orderID) {
    // Nothing in this class clears isUnderWay_ again, so a component ships one order and drops
    // every later claim.
    if (orderID == 0 || isUnderWay_) return;
    PlaySound(&SoundManager::buttonSound);
    OrderPanel& panel = Orders();
    panel.materialPopup->HideMaterialPopup();
    const FactoryOrderData* order = FindOrder(Player().factoryOrderDatas, orderID);
    if (!order || !order->shipping || !IsReadyToShip(*order)) return;

    isUnderWay_ = true;
    Player().currentSelectOrder = orderID;
    panel.deadline->StopCountingOrderTimer();
    panel.delivery->orderInfoShippingButton->SetInteractable(false);
    LoadVehicle(static_cast<int>(order->factoryOrderTaskDatas.size()));
    StartRoutine(UIBeforeLoadScene());
}

void Shipment::ClaimShownOrder() {
    ClaimOrder(Orders().delivery->currentOrderShow);
}

void Shipment::OrderClaimed() {
    ++Player().totalOrderFinish;
}

void Shipment::LoadVehicle(int pieceCount) {
    std::vector<SpriteRef> sprites;
    ShippingPopup::Targets targets;
    // All slots are listed, even those beyond pieceCount. The popup picks by index from the front,
    // so sprite i and target i must come from the same slot.
    for (const Handle<TaskSlot>& slot : Orders().slots) {
        sprites.push_back(slot->image->sprite);
        targets.emplace_back(slot->Owner());
    }
    shippingPopup->ShowShipping(pieceCount, sprites, targets);
}

Routine Shipment::UIBeforeLoadScene() {
    co_yield Seconds{ShippingPopup::kCrossingSeconds};
    PopupManager::Instance()->ShowLoadingCover(scene::kRoom);
}

}  // namespace brevanta
