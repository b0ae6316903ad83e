/*
 * Opens and closes the order map, refills its offers and draws their pins. OnStart subscribes to
 * the order panel and the prestige popup, whose events then open, redraw or unlock the map. Offers
 * live in the player record: RefreshNewOrder changes them there, and RefreshPopup has to follow
 * before the pins agree. While the map is open after the tutorial, a countdown replaces the offers
 * when their time is up; ClosePopup stops it along with the bobbing of the pins.
 */
#include "orders/map/map_popup.h"

#include "core/record/order_tables.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "factory/factory_scene_ui.h"
#include "factory/prestige/prestige_popup.h"
#include "orders/map/delivery_generator.h"
#include "orders/map/order_preview_popup.h"
#include "orders/map/prestige_panel.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"
#include "ui/duration_text.h"
#include "ui/kit/style.h"

namespace brevanta {
namespace {

constexpr double kCountdownTick = 60;

/// From the place that a pin points at to its middle.
constexpr Vec2 kPinLift{0, 65};
constexpr float kBobHeight = 0.25f * kPixelsPerUnit;
constexpr float kBobSeconds = 0.6f;
constexpr float kBobStagger = 0.1f;

/// The slot that offers the taken order; 0 when none is taken or the offers have been replaced since.
int SlotOfTakenOrder(PlayerData& player) {
    const int slot = player.currentInListOrder;
    if (!IsMapSlot(slot) || player.factoryOrderDatas.empty()) return 0;
    const std::optional<FactoryOrderData>& offer = player.mapOrderData.Slot(slot).order;
    // The ids are compared because a refill puts an order with a new id into the slot while
    // currentInListOrder stays as it was.
    return offer && offer->id == player.factoryOrderDatas.front().id ? slot : 0;
}

}  // namespace

void MapPopup::OnStart() {
    OrderPanel& orders = Orders();
    orders.onMapWanted.Add(*this, [this] { ShowPopup(); });
    orders.onPreviewWanted.Add(*this, [this](int slot) { orderPreviewPopup->ShowPopup(slot); });
    orders.onOrderGivenUp.Add(*this, [this] {
        RefreshPopup();
        if (orderPreviewPopup->IsShowing()) orderPreviewPopup->ClosePopup();
    });
    PrestigePopup::Instance()->onMapReached.Add(*this, [this](int level) { UnlockMapAt(level); });
}

void MapPopup::ShowPopup() {
    Log::Warning(">>>>> Open Map ");
    LockPanning();
    // Has to come before the refills and RefreshPopup below, which start the countdown and redraw
    // only while the map is showing.
    popup->SetActive(true);
    prestige->Close();
    PlaySound(&SoundManager::popupSound);
    gemRefreshButton->Owner().Parent()->SetActive(tutorial::IsDone());

    // A negative value calls for new offers at the next opening, and 0 stands for no slot taken.
    // The refill also renews the end time, so the check below finds time left and does not refill
    // again. Before the tutorial is done, this is the only refill on opening.
    if (Player().currentInListOrder < 0) {
        Player().currentInListOrder = 0;
        RefreshNewOrder();
    }
    if (tutorial::IsDone()) {
        if (SecondsLeft(Player().mapOrderData.timeRemaining) > 0) {
            RestartRoutine(countdown_, CountDown());
        } else {
            RefreshNewOrder();
        }
    }
    RefreshPopup();
}

void MapPopup::ClosePopup() {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    popup->SetActive(false);
    refreshPanel->SetActive(false);
    if (orderPreviewPopup->IsShowing()) orderPreviewPopup->ClosePopup();
    PlaySound(&SoundManager::popupSound);
    // Offers that run out while the map is closed are replaced by the next ShowPopup, which checks
    // the stored end time.
    StopRoutine(countdown_);
    for (const Pin& pin : pins) pin.bobbing.Stop();
}

void MapPopup::RefreshPopup() {
    if (!IsShowing()) return;
    city->Show(Player().prestigeCount);
    prestige->Refresh();
    ShowPins();
}

void MapPopup::ShowPins() {
    const int takenSlot = SlotOfTakenOrder(Player());
    for (int slot = 1; slot <= kMapSlotCount; ++slot) {
        const MapOrderData::SlotFields offer = Player().mapOrderData.Slot(slot);
        Pin& pin = pins[slot - 1];
        Object& object = pin.button->Owner();
        // A tween left running would go on moving the pin around its old place, or move one that
        // is now hidden.
        pin.bobbing.Stop();
        object.SetActive(offer.order.has_value());
        if (!offer.order) continue;

        const Vec2 rest = Vec2(offer.position) + kPinLift;
        object.SetAnchoredPosition(rest);
        pin.bobbing = Tween::AnchoredMoveY(object, rest.y + kBobHeight, kBobSeconds)
                          .SetLoops(Tween::kEndless, Loop::BackAndForth)
                          .SetDelay(kBobStagger * static_cast<float>(slot - 1));

        // With slot 2 taken, pins 1 and 3 are grey and locked, and pin 2 is open even if its offer
        // is marked as cancelled. With none taken, the cancelled marks alone decide.
        const bool isOpen = takenSlot != 0 ? slot == takenSlot : !offer.cancelled;
        pin.button->SetInteractable(isOpen);
        pin.avatar->sprite = Current<CustomerDataScriptable>().AvatarOf(offer.order->customerId);
        pin.avatar->color = isOpen ? kWhite : kit::kGrey;
        pin.takenMark->SetActive(slot == takenSlot);
        pin.lockedMark->SetActive(!isOpen);
    }
}

void MapPopup::RefreshNewOrder() {
    // With an empty window the button is disabled, as another refresh would cost gems and replace
    // nothing.
    gemRefreshButton->SetInteractable(DeliveryGenerator(Player()).RefreshNewOrder() > 0);
    if (tutorial::IsDone() && IsShowing()) RestartRoutine(countdown_, CountDown());
}

Routine MapPopup::CountDown() {
    // Copied once, so a refill has to restart the routine for it to follow the new end time.
    const std::string end = Player().mapOrderData.timeRemaining;
    for (double left = SecondsLeft(end); left > 0; left = SecondsLeft(end)) {
        cooldownText->SetText("Refresh in\n" + HoursAndMinutes(left));
        // The time is looked at once a minute: with 30 seconds left, the offers change about 30
        // seconds late.
        co_yield Seconds{kCountdownTick};
    }
    cooldownText->SetText("Refresh in\n 00:00");
    // Has to stay the last step, since it can restart countdown_, which is this very routine.
    ReplaceShownOffers();
}

void MapPopup::ReplaceShownOffers() {
    RefreshNewOrder();
    RefreshPopup();
    // The preview is opened again on the same slot, which may now hold another order.
    if (orderPreviewPopup->IsShowing()) orderPreviewPopup->ShowPopup(orderPreviewPopup->orderID);
}

void MapPopup::RequestGemRefresh() {
    PlaySound(&SoundManager::buttonSound);
    if (Player().gem.value >= gemToRefresh) {
        refreshPanel->SetActive(true);
    } else {
        FactorySceneUI::Instance()->onGemShopWanted.Raise();
    }
}

void MapPopup::ConfirmGemRefresh() {
    PlaySound(&SoundManager::buttonSound);
    refreshPanel->SetActive(false);
    // Tested again before paying, as the balance may have changed since the panel was opened.
    if (Player().gem.value < gemToRefresh) return;
    Player().gem.value -= gemToRefresh;
    ReplaceShownOffers();
    Tracking().UpdateObject(Player().gem);
}

void MapPopup::ShowOrder(int slot) {
    PlaySound(&SoundManager::buttonSound);
    orderPreviewPopup->ShowPopup(slot);
    // Slot 0 has no pin, and without the test it would index before the array.
    if (IsMapSlot(slot)) pins[slot - 1].highlight->SetActive(false);
}

void MapPopup::Highlight3Order() {
    for (const Pin& pin : pins) pin.highlight->SetActive(true);
}

void MapPopup::UnlockMapAt(int level) {
    if (level < 1 || level >= kMapCount) return;
    // The panel would hide the reveal, and the old town's offers are gone.
    prestige->Close();
    // Redraws the pins alone. RefreshPopup would also run the city's Show, which switches off the
    // cover of a town already reached, and the reveal would have nothing left to animate.
    ShowPins();
    city->UnlockMapAt(level);
}

}  // namespace brevanta
