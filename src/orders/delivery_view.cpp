/*
 * Shows the delivery order in the shared order panel and starts the crafting of its pieces.
 * CreateAllNewOrder takes an offer from the map into the player's data and hands over to
 * ShowOrderInfo, which draws the customer, the rewards and the task slots. CraftSelectedTask opens
 * the craft popup, and FinishTask takes the materials only when the machine is done. The order is
 * looked up by its id each time, since it may have gone in between.
 */
#include "orders/delivery_view.h"

#include "core/record/order_tables.h"
#include "core/service_center.h"
#include "orders/craft_decor_popup.h"
#include "orders/material_popup.h"
#include "orders/order_deadline.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "orders/pickup_queue.h"
#include "orders/shipment.h"
#include "orders/supplies.h"
#include "room/decor.h"
#include "shop/boosters.h"
#include "ui/duration_text.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

// The label's parent is the whole reward entry, so an unpaid reward vanishes together with its
// icon.
void ShowReward(Text& label, bool isPaid, std::string_view amount) {
    label.Owner().Parent()->SetActive(isPaid);
    label.SetText(amount);
}

// Packs the materials in use to the front. If only materials[2] is set, to 5, place 0 gets icon 3
// and the amount 5, as icons are numbered from 1. The other places keep a null icon, which hides
// their slots in the popup.
CraftDecorPopup::Ingredients IngredientsOf(const FactoryOrderTaskData& task) {
    CraftDecorPopup::Ingredients ingredients;
    for (int i = 0, count = 0; i < kMaterialCount && count < kMostMaterialsOfATask; ++i) {
        if (task.materials[i] > 0)
            ingredients[count++] = {LoadSprite(MaterialIcon(i + 1)), task.materials[i]};
    }
    return ingredients;
}

/// The order or its materials may have gone while the machine ran; then nothing is taken.
void FinishTask(int orderID, int index) {
    PlayerData& player = Player();
    FactoryOrderData* order = FindOrder(player.factoryOrderDatas, orderID);
    // The index was noted when the craft began, so it is checked against the tasks as they are
    // now.
    if (!order || index >= std::ssize(order->factoryOrderTaskDatas)) return;
    if (Supplies(player).Finish(order->factoryOrderTaskDatas[index]))
        Tracking().UpdateObject(player.material);
}

}  // namespace

// Returns true on every path, also when the slot is not on the map or holds no offer.
bool DeliveryView::CreateAllNewOrder(int slot) {
    if (!IsMapSlot(slot)) return true;
    PlayerData& player = Player();
    const std::optional<FactoryOrderData>& offer = player.mapOrderData.Slot(slot).order;
    if (!offer) return true;

    const bool isNew = !FindOrder(player.factoryOrderDatas, offer->id);
    // Replaces the whole list, so the player has one delivery order at a time. An order already
    // taken is not copied again, which would lose its progress.
    if (isNew) player.factoryOrderDatas = {TakenCopy(*offer)};
    Orders().Reveal();
    ShowOrderInfo(offer->id, Redraw::Afresh);
    // Only for a newly taken order; looking at the same one again must not start its timer anew.
    if (isNew) Orders().deadline->StartCountingOrderTimer();
    return true;
}

void DeliveryView::ShowOrderInfo(int orderID, Redraw redraw) {
    OrderPanel& panel = Orders();
    // The pieces have left their slots for the vehicle.
    if (panel.shipment->IsUnderWay()) return;

    // Redraw::Afresh also closes the material popup and renews notices, customer and rewards. Any
    // other redraw leaves those alone and updates the slots and the shipping button.
    if (redraw == Redraw::Afresh) panel.materialPopup->HideMaterialPopup();
    currentOrderShow = orderID;
    Player().isViewOrder = true;
    panel.tabs->ShowHeader();
    panel.queue->waitingSlot->SetActive(false);
    if (redraw == Redraw::Afresh) panel.tabs->ShowNotices();

    FactoryOrderData* order = FindOrder(Player().factoryOrderDatas, orderID);
    // Without the order only the button is switched off; the slots keep what they showed.
    if (!order) return orderInfoShippingButton->SetInteractable(false);
    if (redraw == Redraw::Afresh) ShowCustomerAndRewards(*order);

    std::vector<FactoryOrderTaskData>& tasks = order->factoryOrderTaskDatas;
    // Slots beyond the last task are hidden: with two tasks, slots 0 and 1 are filled and the rest
    // go.
    for (std::size_t i = 0; i < panel.slots.size(); ++i) {
        if (i < tasks.size()) {
            panel.slots[i]->ShowDelivery(tasks[i], redraw);
        } else {
            panel.slots[i]->Owner().SetActive(false);
        }
    }
    const bool isAllDone = IsReadyToShip(*order);
    orderInfoShippingButton->SetInteractable(isAllDone);
    for (const Handle<TaskSlot>& slot : panel.slots) slot->fxClaim->SetActive(isAllDone);
}

void DeliveryView::ShowCustomerAndRewards(const FactoryOrderData& order) {
    const CustomerDataScriptable& customers = Current<CustomerDataScriptable>();
    Orders().tabs->orderInfoAvatar->sprite = customers.AvatarOf(order.customerId);
    customerNameText->SetText(customers.NameOf(order.customerId));
    taskNumberText->SetText(std::to_string(order.factoryOrderTaskDatas.size()));

    // Coins take the main place and gems the second: 500 coins and 2 gems fill the coin text and
    // orderInfoGem2Text. With no coins, the gems move to orderInfoGem1Text.
    const bool paysCoins = order.coin > 0;
    ShowReward(*orderInfoCoinText, paysCoins, FormatAmount(order.coin));
    ShowReward(*orderInfoGem1Text, !paysCoins, std::to_string(order.gem));
    ShowReward(*orderInfoGem2Text, paysCoins && order.gem > 0, std::to_string(order.gem));
    ShowBooster(order.booster);
}

void DeliveryView::CraftSelectedTask() {
    OrderPanel& panel = Orders();
    const FactoryOrderTaskData* task = panel.materialPopup->CurrentTaskShow();
    // Checks the supplies before the popup opens, but takes nothing yet; FinishTask does that
    // after the craft.
    if (!task || !Player().isViewOrder || !Supplies(Player()).CanFinish(*task)) return;

    const int index = panel.materialPopup->prevTaskSelect;
    panel.craftDecorPopup->nameText->SetText(DecorName(task->itemId));
    panel.craftDecorPopup->ShowPopup(IngredientsOf(*task), panel.slots[index]->image->sprite, 0,
                                     [orderID = currentOrderShow, index] { FinishTask(orderID, index); });
    panel.materialPopup->HideMaterialPopup();
}

void DeliveryView::ShowBooster(const std::string& id) {
    const Booster* booster = Current<BoosterScriptable>().Find(id);
    // An id that is not found hides the entry, and the icon keeps its former sprite. The text made
    // here lives until the call returns, which is long enough for the string_view parameter.
    ShowReward(*orderInfoBoosterText, booster != nullptr, booster ? ShortDuration(booster->time) : "");
    if (booster) boosterIcon->sprite = booster->sprite;
}

}  // namespace brevanta
