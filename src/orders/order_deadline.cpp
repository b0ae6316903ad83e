/*
 * Runs the countdown of the taken order and carries out what the player chooses when it ends.
 * `CountingOrderTimer` redraws once a second and opens the expired panel at zero. From there a
 * video or gems lead to `Extend`, which moves the deadline and restarts the countdown, while
 * `ExitOrder` gives the order up.
 */
#include "orders/order_deadline.h"

#include "core/analytics/my_appmetrica.h"
#include "core/record/order_tables.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "orders/craft_decor_popup.h"
#include "orders/extra_orders.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "shop/my_money.h"
#include "ui/duration_text.h"

namespace brevanta {
namespace {

/// A customer who has been kept waiting this long takes the order away.
constexpr double kPatienceSeconds = 600;

/// The taken order, if there is one and it has a deadline.
FactoryOrderData* TimedOrder() {
    std::vector<FactoryOrderData>& taken = Player().factoryOrderDatas;
    return !taken.empty() && IsTimeSet(taken.front().finishTimer) ? &taken.front() : nullptr;
}

}  // namespace

void OrderDeadline::ShowOrderExpiredPanel() {
    if (const FactoryOrderData* order = TimedOrder()) {
        customerImage->sprite = Current<CustomerDataScriptable>().AvatarOf(order->customerId);
    }
    orderExpiredPanel->SetActive(true);
    // Over whatever popup is open. The shop, where this panel may lead, comes over it in turn.
    orderExpiredPanel->SetAsLastSibling();
    PlaySound(&SoundManager::popupSound);
}

void OrderDeadline::ShowAdsForOrderTimer() {
    PlaySound(&SoundManager::buttonSound);
    // The video may end after this component is gone, so the callback holds a handle and checks
    // it. The view is logged in either case.
    const auto reward = [self = Handle<OrderDeadline>(this)] {
        MyAppmetrica::Instance()->LogAdsVideo(kMoreOrderPlacement);
        if (self) self->Extend();
    };
    MyMoney::Instance()->ShowVideoReward(
        reward, [] {}, kMoreOrderPlacement);
}

void OrderDeadline::UseGemForOrderTimer() {
    PlaySound(&SoundManager::buttonSound);
    IntTracking& gem = Player().gem;
    // With too few gems, 19 for example, the expired panel stays open behind the shop's question,
    // so the choice is still there afterwards.
    if (gem.value < kExtensionGems) return FactorySceneUI::Instance()->ShowConfirmShopPanel();
    // Gems are taken only if there is a deadline to move; `Extend` closes the panel in both cases.
    if (TimedOrder()) {
        gem.value -= kExtensionGems;
        Tracking().UpdateObject(gem);
    }
    Extend();
}

void OrderDeadline::ExitOrder() {
    PlaySound(&SoundManager::actionSound);
    GiveUpTakenOrder(Player());

    OrderPanel& panel = Orders();
    panel.craftDecorPopup->CloseIfShowing();
    panel.tabs->QuitCurrentOrderMove();
    panel.tabs->QuitCurrentOrder();
    panel.onOrderGivenUp.Raise();
    orderExpiredPanel->SetActive(false);
}

Routine OrderDeadline::CountingOrderTimer() {
    const FactoryOrderData* order = TimedOrder();
    // Without a deadline the bar is simply full, and no countdown runs.
    if (!order) {
        orderTimerBar->SetBarValue(1, 1);
        timeLeftText->SetText("No rush");
        co_return;
    }
    // An order that ran out 600 seconds ago or more, perhaps while the game was closed, is given
    // up unasked. After 599 seconds the loop below makes no pass and the panel opens.
    if (SecondsPassed(order->finishTimer) >= kPatienceSeconds) {
        ExitOrder();
        co_return;
    }

    // Copied because the record may change while the routine waits; `order` is not used after the
    // first wait.
    const double total = order->timeToFinish;
    for (double remaining = SecondsLeft(order->finishTimer); remaining > 0; remaining -= 1) {
        ShowTimeLeft(remaining, total);
        co_yield Seconds{1};
        // The order may have been given up or finished during the wait; ending here keeps the
        // expired panel from opening for it.
        if (Player().factoryOrderDatas.empty()) co_return;
    }
    ShowTimeLeft(0, total);
    ShowOrderExpiredPanel();
}

void OrderDeadline::ShowTimeLeft(double seconds, double total) {
    orderTimerBar->SetBarValue(seconds, total);
    timeLeftText->SetText(TwoUnitDuration(seconds));
}

void OrderDeadline::Extend() {
    orderExpiredPanel->SetActive(false);
    FactoryOrderData* order = TimedOrder();
    if (!order) return;
    // The time since the deadline is not taken off, or a slow choice would pay for nothing.
    order->finishTimer = TimeFromNow(SecondsLeft(order->finishTimer) + kExtensionSeconds);
    // The total has to grow along with the time left: an order of 300 seconds extended at 0 would
    // otherwise show 600 of 300 on the bar.
    order->timeToFinish += kExtensionSeconds;
    StartCountingOrderTimer();
}

}  // namespace brevanta
