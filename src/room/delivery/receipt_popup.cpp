/*
 * Fills in the receipt for the current order, offers two videos that raise the bonus, and claims
 * the order. Opening and updating are the same step: `ShowPopup` reads `tasks` and the order
 * afresh, so a video's reward only has to change the tasks and call it again. The flags for the
 * videos and the perfect-order count belong to the object and outlast a closing. `ClaimOrder`
 * claims at once and leaves the coin sounds, the end of the cheer and the closing to timers.
 */
#include "room/delivery/receipt_popup.h"

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "room/delivery/order_reward.h"
#include "room/delivery/room_tasks.h"
#include "room/room_scene_ui.h"
#include "shop/boosters.h"
#include "shop/my_money.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

constexpr const char* kPlacement = "bonus_receipt";
constexpr float kChinkDelay = 1;
constexpr float kCheerSeconds = 1.667f;

}  // namespace

void ReceiptPopup::Column::Show(const RewardLines& lines) const {
    amountText->SetText(lines.amount);
    bonusText->SetText(lines.bonus);
    sumText->SetText(lines.sum);
}

void ReceiptPopup::ShowPopup() {
    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    getPaidButton->SetInteractable(true);
    backButton->SetInteractable(true);

    const bool isComplete = tasks->IsEveryPieceInPlace() && tasks->IsTidy();
    completedText->SetActive(isComplete);
    ongoingText->SetActive(!isComplete);
    // Each video is offered once a room, until the whole bonus is earned.
    adsBonusButton->SetActive(!isComplete && !bAdsBonus);
    adsBonusTrashButton->SetActive(!isComplete && !bAdsBonusTrash);

    const FactoryOrderData* order = RoomSceneUI::Instance()->GetCurrentFactoryOrderData();
    // Without a current order the popup is open with its texts and buttons set, but the reward
    // columns keep what they last showed.
    if (!order) return;
    // Litter plays no part here: the order counts as perfect with every piece in place, even while
    // `ongoingText` is showing.
    if (tasks->IsEveryPieceInPlace()) CountPerfectOrder();
    ShowRewards(*order);
}

void ReceiptPopup::CountPerfectOrder() {
    // `std::exchange` sets the flag and returns its old value, so refreshing an open receipt
    // neither raises the count nor sends the event again.
    if (std::exchange(bTracked, true)) return;
    ServiceCenter::Instance()->AnalyticTracking(
        fmt::format("Decor_well_arrange_{:03}", ++Player().totalPerfectOrder));
}

void ReceiptPopup::ShowRewards(const FactoryOrderData& order) const {
    const float percent = tasks->BonusPercent();
    coins.root->SetActive(order.coin > 0);
    coins.Show(CoinLines(order.coin, percent));
    gems.root->SetActive(order.gem > 0);
    gems.Show(GemLines(order.gem, percent));

    const Booster* row = Current<BoosterScriptable>().Find(order.booster);
    booster.root->SetActive(row != nullptr);
    if (!row) return;
    booster.Show(BoosterLines(row->time, percent));
    for (const Handle<Image>& icon : booster.icons) icon->sprite = BoosterPicture(KindOfBooster(row->id));
}

void ReceiptPopup::ClosePopup() {
    PlaySound(&SoundManager::buttonSound);
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
    tutorial::Track(TUTORIALTRACKINGEVENTS::Tutorial2_13);
    RoomSceneUI::Instance()->orderClaimButton->SetInteractable(true);
}

void ReceiptPopup::ShowAdsForBonus() {
    ShowVideo(&RoomTasks::AdsBonus, &ReceiptPopup::bAdsBonus);
}

void ReceiptPopup::ShowAdsForBonusTrash() {
    ShowVideo(&RoomTasks::AdsBonusTrash, &ReceiptPopup::bAdsBonusTrash);
}

void ReceiptPopup::ShowVideo(void (RoomTasks::*bonus)(), bool ReceiptPopup::*isUsed) {
    // The reward may run much later, so the popup is held by a `Handle` that is tested first. Once
    // the order is claimed, a late reward changes nothing.
    const auto reward = [self = Handle(*this), bonus, isUsed] {
        if (!self || RoomSceneUI::Instance()->IsClaimed()) return;
        (*self->tasks.*bonus)();
        *self.*isUsed = true;
        // The flag has to be set before this call, which reads it to hide the button of the video
        // just watched.
        self->ShowPopup();
        MyAppmetrica::Instance()->LogAdsVideo(kPlacement);
    };
    MyMoney::Instance()->ShowVideoReward(
        reward, [] {}, kPlacement);
}

void ReceiptPopup::ClaimOrder() {
    RoomSceneUI& scene = *RoomSceneUI::Instance();
    if (scene.IsClaimed()) return;
    PlaySound(&SoundManager::buttonSound);
    tutorial::Track(TUTORIALTRACKINGEVENTS::Tutorial2_12);
    scene.ClaimOrder();
    tutorial::Report(getPaidButton->Owner());

    getPaidButton->SetInteractable(false);
    backButton->SetInteractable(false);
    adsBonusButton->SetActive(false);
    adsBonusTrashButton->SetActive(false);

    CallAfter(Seconds{kChinkDelay}, [] {
        PlaySound(&SoundManager::getCoinSound);
        PlaySound(&SoundManager::getGemSound);
    });
    lily->PlayLooping(0, "cheer");
    // Both timers start in this call: the coins chink after 1 second and the popup closes after
    // 1.667, not 2.667.
    CallAfter(Seconds{kCheerSeconds}, [this] {
        lily->PlayLooping(0, "idle");
        GetPaidClose();
    });
}

}  // namespace brevanta
