/*
 * Fills a popup with one offer of the order map and turns the player's choice into changes of the
 * record. `ShowPopup` is the way in, also for a tab's tap: it sets the tabs, then, if the slot
 * holds an offer, the tasks, rewards, room and buttons, and keeps the slot in `orderID`.
 * `TakeOrder` reads `orderID`, so an offer has to have been shown before it; `CancelOrder` works
 * on the taken order instead, whichever slot is shown. Both close the popup.
 */
#include "orders/map/order_preview_popup.h"

#include <fmt/core.h>

#include "core/record/order_tables.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "orders/delivery_view.h"
#include "orders/map/map_popup.h"
#include "orders/order_deadline.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "room/decor.h"
#include "room/room_picture.h"
#include "shop/boosters.h"
#include "ui/duration_text.h"
#include "ui/kit/style.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

/// Of a material that the order does not need.
constexpr float kUnneededAlpha = 0.3f;

// Asks for a slot of 1 or more as well as an order in the list, so a record with just one of the
// two counts as having none. `ShowPopup` leans on this before it calls `front()`.
bool HasTakenOrder() {
    return Player().currentInListOrder >= 1 && !Player().factoryOrderDatas.empty();
}

void Track(const std::string& event) {
    ServiceCenter::Instance()->AnalyticTracking(event);
}

}  // namespace

void OrderPreviewPopup::Reward::Show(SpriteRef picture, std::string_view text,
                                     std::string_view factor) const {
    root->SetActive(true);
    icon->sprite = std::move(picture);
    number->SetText(text);
    xNumber->SetText(factor);
}

void OrderPreviewPopup::ShowPopup(int index) {
    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    ShowTabs(index);

    // The range check has to come first: it keeps `Slot` from being asked for an index that is no
    // slot.
    const bool hasOffer = IsMapSlot(index) && Player().mapOrderData.Slot(index).order;
    details->SetActive(hasOffer);
    if (!hasOffer) return Log::Info("No order to preview.");

    const FactoryOrderData& order = *Player().mapOrderData.Slot(index).order;
    ShowTasks(order);
    ShowRewards(order);
    avatarImage->sprite = Current<CustomerDataScriptable>().AvatarOf(order.customerId);
    expText->SetText(std::to_string(order.houseValue));
    descText->SetText(
        fmt::format("{}\nYou have <color=\"#00A405\">{}</color> to complete and delivery to the client!",
                    order.description, ShortDuration(order.timeToFinish)));
    // Set only once an offer has been found; for an empty slot the early return above leaves the
    // former value.
    orderID = index;
    ShowRoom(order);
    // Has to follow `ShowTabs`, because for the taken order it locks the tabs which that call has
    // just opened. The order is recognised by its id, not by its slot.
    ShowButtons(HasTakenOrder() && Player().factoryOrderDatas.front().id == order.id);
}

void OrderPreviewPopup::ShowTab(int slot) {
    PlaySound(&SoundManager::buttonSound);
    ShowPopup(slot);
}

void OrderPreviewPopup::ShowTabs(int selected) {
    const auto& customers = Current<CustomerDataScriptable>();
    for (int slot = 1; slot <= kMapSlotCount; ++slot) {
        const MapOrderData::SlotFields offer = Player().mapOrderData.Slot(slot);
        // Slots count from 1 and the array from 0, so slot 1 fills `tabs[0]`.
        const Tab& tab = tabs[slot - 1];
        tab.button->Owner().SetActive(offer.order.has_value());
        // The tab of a cancelled offer stays visible but cannot be tapped.
        tab.button->SetInteractable(offer.order && !offer.cancelled);
        tab.selectedBackground->SetActive(slot == selected);
        if (!offer.order) continue;
        tab.avatar->sprite = customers.AvatarOf(offer.order->customerId);
        tab.name->SetText(customers.NameOf(offer.order->customerId));
    }
}

void OrderPreviewPopup::ShowTasks(const FactoryOrderData& order) {
    const std::vector<FactoryOrderTaskData>& tasks = order.factoryOrderTaskDatas;
    // Goes over the cards rather than the tasks, so cards left from a longer order are switched
    // off too.
    for (std::size_t i = 0; i < taskCards.size(); ++i) {
        const TaskCard& card = taskCards[i];
        // Switching a card off and on lets it spring up again.
        card.root->SetActive(false);
        if (i >= tasks.size()) continue;
        card.image->sprite = GetDecorSprite(tasks[i].itemId);
        card.image->SetEnabled(card.image->sprite != nullptr);
        card.name->SetText(DecorName(tasks[i].itemId));
        card.root->SetActive(true);
    }
    for (int i = 0; i < kMaterialCount; ++i) {
        double total = 0;
        // Sums over the whole order: two tasks that need 3 and 5 of a material show 8. The same
        // index `i` finds the material's machine level for the lock.
        for (const FactoryOrderTaskData& task : tasks) total += task.materials[i];
        materialTotals[i].amount->SetText(FormatAmount(total));
        materialTotals[i].group->alpha = total > 0 ? 1 : kUnneededAlpha;
        materialTotals[i].lock->SetActive(total > 0 && Player().machineStorage.level[i] < 1);
    }
}

void OrderPreviewPopup::ShowRewards(const FactoryOrderData& order) {
    for (const Reward& reward : rewards) reward.root->SetActive(false);
    if (order.coin > 0) rewards[0].Show(LoadSprite(kit::IconPath("coins")), FormatAmount(order.coin));
    if (order.gem > 0) {
        // Gems take the first place when there are no coins: 5 gems alone fill `rewards[0]`, but
        // beside 200 coins they fill `rewards[1]`.
        rewards[order.coin > 0 ? 1 : 0].Show(LoadSprite(kit::IconPath("gems")), FormatAmount(order.gem));
    }
    if (const Booster* booster = Current<BoosterScriptable>().Find(order.booster)) {
        rewards[1].Show(booster->sprite, ShortDuration(booster->time),
                        booster->directUse ? "" : fmt::format("x{}", booster->x));
    }
}

void OrderPreviewPopup::ShowRoom(const FactoryOrderData& order) {
    const RoomLayout* room = Current<RoomTable>().Find(order.roomName);
    roomText->SetText(room ? room->title : "A surprise room");
    Log::Info("name{}", order.roomName);

    const std::tuple wanted{order.roomName, order.theme, order.map};
    // `exchange` stores the wanted room and returns the former one, so the picture is rebuilt only
    // on a change. Opening the same offer twice builds it once; the same room in another theme is
    // built again.
    if (std::exchange(shownRoom_, wanted) != wanted) {
        ShowRoomPicture(*roomContent, order.roomName, order.theme, order.map);
    }
}

// With `isTaken` false the tabs are left as they are; only `ShowTabs` opens them again. The
// warning appears when this order is free to take while another one is taken.
void OrderPreviewPopup::ShowButtons(bool isTaken) {
    takeOrderButton->Owner().SetActive(!isTaken);
    cancelOrderButton->Owner().SetActive(isTaken);
    replaceWarning->SetActive(!isTaken && HasTakenOrder());
    if (!isTaken) return;
    for (const Tab& tab : tabs) tab.button->SetInteractable(false);
}

void OrderPreviewPopup::ClosePopup() {
    PlaySound(&SoundManager::buttonSound);
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void OrderPreviewPopup::TakeOrder() {
    // `orderID` starts at 0, which is no slot, so nothing happens before a first offer has been
    // shown. The offer is looked up again because the record may have changed since the popup was
    // filled.
    if (!IsMapSlot(orderID) || !Player().mapOrderData.Slot(orderID).order) return;
    PlaySound(&SoundManager::actionSound);
    Player().currentInListOrder = orderID;
    Orders().delivery->CreateAllNewOrder(orderID);
    ShowButtons(true);
    Orders().tabs->ViewOrderNow();

    // The difference is taken in `double`, so it cannot overflow an `int` before `SaturateToInt`
    // gets it. A difference of 7 is sent as 007.
    const int number = SaturateToInt(Player().prevOrderId - double{kDeliveryIdBase});
    Track(fmt::format("Delivery_Order_Received_{:03}", number));
    Track(fmt::format("Delivery_Order_Received_{}_{:03}", StepLabel(Player().prestigeCount), number));

    ClosePopup();
    MapPopup::Instance()->ClosePopup();
    Orders().tabs->OrderFly(*avatarImage);
}

void OrderPreviewPopup::CancelOrder() {
    PlaySound(&SoundManager::actionSound);
    // The record is changed first, so the redraws below work from its new state. Unlike
    // `TakeOrder`, this leaves the map open and refreshes it.
    GiveUpTakenOrder(Player());
    ShowButtons(false);
    Orders().tabs->QuitCurrentOrderMove();
    Orders().tabs->QuitCurrentOrder();
    MapPopup::Instance()->RefreshPopup();
    Orders().deadline->StopCountingOrderTimer();
    ClosePopup();
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Delivery_Order_Deleted);
    Track("Delivery_Order_Deleted_" + StepLabel(Player().prestigeCount));
}

}  // namespace brevanta
