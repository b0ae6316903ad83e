/*
 * Moves the gift button through a cycle: a stored pause, a wait until a video can be offered, the
 * visible button, and the pause again. WaitForNextGift hands over to CheckAdsForGift, and the two
 * callbacks of ShowAdsForGift close the circle through StartWaitForNextGift.
 */
#include "shop/rewards/gift_offer.h"

#include "core/analytics/my_appmetrica.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "shop/rewards/gift_select_panel.h"
#include "shop/rewards/video.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {

void GiftOffer::StartUp() {
    giftButton->SetActive(false);
    if (tutorial::IsDone()) {
        // Continues with the stored end instead of setting a new one, so starting again does not
        // lengthen a pause that is half over.
        RestartRoutine(waiting_, WaitForNextGift());
    } else {
        TutorialManager::Instance()->finished.Add(*this, [this] { StartWaitForNextGift(); });
    }
}

void GiftOffer::StartWaitForNextGift() {
    Player().nextGiftTimer = TimeFromNow(kPauseSeconds);
    giftButton->SetActive(false);
    RestartRoutine(waiting_, WaitForNextGift());
}

Routine GiftOffer::WaitForNextGift() {
    while (SecondsLeft(Player().nextGiftTimer) > 0) co_yield StepTowards(Player().nextGiftTimer);
    RestartRoutine(checking_, CheckAdsForGift());
}

Routine GiftOffer::CheckAdsForGift() {
    co_yield NextFrame{};
    while (!CanOfferVideo()) co_yield kVideoRetry;
    Player().nextGiftTimer.clear();
    giftButton->SetActive(true);
}

void GiftOffer::ShowAdsForGift() {
    PlaySound(&SoundManager::buttonSound);
    const auto reward = [this] {
        MyAppmetrica::Instance()->LogAdsVideo(kFreeGiftPlacement);
        ShowGiftSelectPanel();
        StartWaitForNextGift();
    };
    // Both outcomes start the pause of 5 * 60 = 300 seconds; after a paid video the gift panel has
    // opened before that.
    RequestVideo(*this, kFreeGiftPlacement, reward, [this] { StartWaitForNextGift(); });
}

void GiftOffer::ShowGiftSelectPanel() {
    LockPanning();
    PlaySound(&SoundManager::buttonSound);
    giftSelectPanel->ShowPopup();
}

void GiftOffer::CloseGiftSelectPanel() {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    giftSelectPanel->ClosePopup();
}

}  // namespace brevanta
