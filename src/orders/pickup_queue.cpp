/*
 * Times the arrival of pickup orders with an endless tween sequence whose callbacks add orders and
 * drive the countdown slot. New orders pass through `CreateAllNewRandomOrder`, which draws one,
 * queues it and reveals the panel. Bought orders wait as a count in the record and are let in by
 * `Refill` as places come free. `StartUp` must run before the cycles can be resumed, and a short
 * burst sequence stands in for them once after the tutorial's first orders. Orders keep arriving
 * in the delivery view, but silently and without a redraw.
 */
#include "orders/pickup_queue.h"

#include <algorithm>
#include <cmath>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/machine_table.h"
#include "orders/extra_orders.h"
#include "orders/order_panel.h"
#include "orders/order_tabs.h"
#include "orders/pickup_generator.h"
#include "orders/pickup_view.h"
#include "ui/duration_text.h"
#include "ui/flying_icon.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

/// The orders that the tutorial's customer brings, and that the burst adds to them.
constexpr int kPaperOrders = 4;
constexpr int kBurstOrders = 4;
constexpr float kBurstCycleSeconds = 1;
// The burst lasts 4 passes of 1 second, and the extra tenth lets its last pass end before the
// cycles start.
constexpr float kSecondsUntilCycles = 4.1f;

bool HasRoom() {
    return std::ssize(Player().randOrderDatas) < PickupQueue::nOrderMax;
}

}  // namespace

void PickupQueue::StartUp() {
    prevViewOrder = Player().isViewOrder;
    newRanOrderSequence = Tween::Sequence(*this)
                              .AppendCallback([this] { OnCycleStart(); })
                              .AppendInterval(randOrderTimer)
                              .AppendCallback([this] { OnCycleEnd(); })
                              .OnUpdate([this] { OnCycleUpdate(); })
                              .SetLoops(Tween::kEndless)
                              .SetId("PickupOrderMainSequence");
    // The sequence is built even when orders are not allowed yet, so that `Resume` only has to
    // restart it.
    if (!Player().canGenerateOrder) newRanOrderSequence.Pause();
}

bool PickupQueue::CreateAllNewRandomOrder(int orderID, bool showUI) {
    PlayerData& player = Player();
    player.randOrderDatas.push_back(
        MakePickupOrder(orderID, player, Current<PickupTable>(), Machines(), Current<Random>()));
    Orders().Reveal();
    if (showUI) Orders().pickup->ShowRandOrderInfo(Redraw::Afresh);
    return true;
}

void PickupQueue::AddOrder() {
    CreateAllNewRandomOrder(AllocatePickupId(Player()), false);
}

void PickupQueue::CanGenerateOrder() {
    Orders().Reveal();
    Orders().pickup->emptyHint->SetActive(false);
    Resume();
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TUT1_Completed);
    Orders().onGenerationAllowed.Raise();
}

void PickupQueue::ResumeIfAllowed() {
    if (Player().canGenerateOrder) Resume();
}

void PickupQueue::PaperFromCustomer() {
    const Vec2 start = FactorySceneUI::GetOverlayPosition(*tutorialCustomer);
    const Vec2 target = FactorySceneUI::GetOverlayPosition(Orders().tabs->nonOrderImage->Owner());
    Orders().Reveal();
    for (int i = 0; i < kPaperOrders; ++i) {
        FlyIcon(CopyIcon(tutorialCustomer->Child(0), PopupManager::Instance()->Owner(), start), target);
    }
    CallAfter(Seconds{Flight::kSeconds}, [this] {
        // Checked when the papers land, not when they leave: if the queue holds four orders by
        // then, none are added.
        if (std::ssize(Player().randOrderDatas) >= kPaperOrders) return;
        for (int i = 0; i < kPaperOrders; ++i) CreateAllNewRandomOrder(AllocatePickupId(Player()), true);
    });
}

void PickupQueue::PlaceWaitingSlot() {
    // Room in the queue also means that the index below is a valid slot: with 2 orders the
    // countdown takes the place of `slots[2]`. This only places it; `OfferCountdown` makes it
    // visible.
    if (!HasRoom()) return waitingSlot->SetActive(false);
    waitingSlot->SetLocalPosition(Orders().slots.at(Player().randOrderDatas.size())->Owner().LocalPosition());
}

void PickupQueue::OnCycleStart() {
    remainingTimer = Current<Clock>().RealTime();
    Refill();
    OfferCountdown();
}

void PickupQueue::OnCycleUpdate() {
    const bool isDelivery = Player().isViewOrder;
    // The exchange stores the present view while comparing it with the last one. Just after a
    // return from the delivery view the waiting slot is still hidden for that reason alone, which
    // must not be taken for a freed place.
    const bool hasSwitched = std::exchange(prevViewOrder, isDelivery) != isDelivery;
    if (isDelivery) return;

    // Bought orders take a freed place first. Only if room is left after them does the countdown
    // start over.
    Refill();
    // A place that a claim has freed waits a whole cycle, unless this one is about to end.
    const bool isFreed = !hasSwitched && !waitingSlot->IsActive() && HasRoom();
    // A place freed 5 seconds into a cycle restarts the full 15 seconds, while one freed at 14.5
    // lets the cycle run out. The restart shows the slot again through `OnCycleStart`, so the
    // condition does not hold on the next update.
    if (isFreed && SecondsIntoCycle() < randOrderTimer - 1) return newRanOrderSequence.Restart();
    OfferCountdown();
    ShowCountdown(randOrderTimer);
}

void PickupQueue::OnCycleEnd() {
    if (HasRoom()) Arrive();
    Refill();
}

void PickupQueue::Resume() {
    // The burst leaves the main sequence stopped, so `isBursting_` is needed to keep a second call
    // from starting another burst or the cycles early.
    if (newRanOrderSequence.IsPlaying() || isBursting_) return;
    // A last id of exactly 4 means that only the tutorial's orders have been handed out. Any other
    // value goes straight to the normal cycles.
    if (Player().prevRandOrderId != kPaperOrders) return newRanOrderSequence.Restart();

    isBursting_ = true;
    Generate5678RandOrder1Second();
    CallAfter(Seconds{kSecondsUntilCycles}, [this] {
        isBursting_ = false;
        newRanOrderSequence.Restart();
    });
}

void PickupQueue::Generate5678RandOrder1Second() {
    tempRanOrderSequence = Tween::Sequence(*this)
                               .AppendCallback([this] { OnBurstStart(); })
                               .AppendInterval(kBurstCycleSeconds)
                               .AppendCallback([this] {
                                   // The burst respects the limit of five: with four orders still
                                   // queued, its first pass fills the queue and later ones add
                                   // nothing unless a place comes free.
                                   if (HasRoom()) Arrive();
                               })
                               .OnUpdate([this] { OnBurstUpdate(); })
                               .SetLoops(kBurstOrders);
}

void PickupQueue::OnBurstStart() {
    remainingTimer = Current<Clock>().RealTime();
}

void PickupQueue::OnBurstUpdate() {
    // Kept in step here because `OnCycleUpdate` does not run during the burst and would otherwise
    // compare with an outdated view.
    prevViewOrder = Player().isViewOrder;
    OfferCountdown();
    ShowCountdown(kBurstCycleSeconds);
}

void PickupQueue::Arrive() {
    const bool isSeen = !Player().isViewOrder;
    if (isSeen) PlaySound(&SoundManager::newRandOrderSound);
    CreateAllNewRandomOrder(AllocatePickupId(Player()), isSeen);
}

void PickupQueue::Refill() {
    // `waiting` refers to the record itself, so the count drops as orders arrive. With 3 waiting
    // and 4 queued, one enters and 2 remain.
    for (int& waiting = Player().waitingRandOrder; waiting > 0 && HasRoom();) {
        Arrive();
        --waiting;
        Orders().extraOrders->ShowWaitingCount();
    }
}

void PickupQueue::OfferCountdown() {
    waitingSlot->SetActive(!Player().isViewOrder && HasRoom());
}

void PickupQueue::ShowCountdown(double cycleSeconds) {
    // Rounding up shows 15 from the start, and the floor of 1 keeps 0 from appearing if a cycle
    // runs slightly over.
    const int seconds = std::max(SaturateToInt(std::ceil(cycleSeconds - SecondsIntoCycle())), 1);
    // This runs on every update, so the text is set only when the second changes. The initial -1
    // makes the first call set it.
    if (std::exchange(secondsShown_, seconds) != seconds) {
        orderWaitingTimerText->SetText(MinutesAndSeconds(seconds));
    }
}

double PickupQueue::SecondsIntoCycle() const {
    return Current<Clock>().RealTime() - remainingTimer;
}

}  // namespace brevanta
