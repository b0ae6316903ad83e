/*
 * Offers gems for a video through a button and a panel, and keeps a separate badge on a stored
 * timer. A routine waits for a video and shows the button; the panel's two video buttons then lead
 * to one request path, which carries the reward as a callback. Payment and failure both end in
 * OfferAnew, which hides the button and starts the wait for the next video. The badge routine
 * shares no state with that cycle.
 */
#include "shop/rewards/free_gems.h"

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/purse.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "shop/packs.h"
#include "shop/rewards/video.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

constexpr const char* kFreeGemPlacement = "free_gem";

std::string GainText() {
    return fmt::format("+{}", Current<PackTable>().freeValue);
}

}  // namespace

void FreeGems::StartUp() {
    SelfCoroutine();
    RestartRoutine(waitingForNotice_, WaitShowFreeGemNotice());
    // CheckAdsForFreeGem ends at once while the tutorial is unfinished, so the finish event has to
    // start it a second time.
    if (const Handle<TutorialManager> manager = TutorialManager::Instance()) {
        manager->finished.Add(*this, [this] { SelfCoroutine(); });
    }
}

Routine FreeGems::CheckAdsForFreeGem() {
    co_yield NextFrame{};
    if (!tutorial::IsDone()) co_return;
    while (!CanOfferVideo()) co_yield kVideoRetry;
    freeGemButton->SetActive(true);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TV_Ad_Gem_Showed);
}

void FreeGems::StartWaitShowFreeGemNotice() {
    // The end is stored before the routine restarts, because the routine reads it in its first
    // loop condition. StartUp runs the same routine without touching the end, and so resumes a
    // wait already under way.
    Player().nextFreeGemNotice = TimeFromNow(kNoticeSeconds);
    RestartRoutine(waitingForNotice_, WaitShowFreeGemNotice());
}

Routine FreeGems::WaitShowFreeGemNotice() {
    freeGemNotice->SetActive(false);
    while (SecondsLeft(Player().nextFreeGemNotice) > 0) co_yield StepTowards(Player().nextFreeGemNotice);
    Player().nextFreeGemNotice.clear();
    freeGemNotice->SetActive(true);
}

void FreeGems::ShowPanelAdsForFreeGem() {
    ShowPanel(false);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TV_Ad_Gem_Tap);
}

void FreeGems::ShowPanelAdsForFreeGemInAchie() {
    ShowPanel(true);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_Achievement_TVAdsGem_TapGetGem);
}

// Locks the panning until Watch unlocks it. Exactly one of the two video buttons is active, so
// each way of opening the panel gets its own tracking.
void FreeGems::ShowPanel(bool isForAchievements) {
    LockPanning();
    adsForFreeGemPanel->SetActive(true);
    freeGemText->SetText(GainText());
    adsForFreeGemButton->SetActive(!isForAchievements);
    adsForFreeGemAchieButton->SetActive(isForAchievements);
}

void FreeGems::ShowAdsForFreeGem() {
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TV_Ad_Gem_Tap_ButtonAd);
    Watch([this] {
        MyAppmetrica::Instance()->LogAdsVideo(kFreeGemPlacement);
        Pay(TRACKINGEVENTS::TV_Ad_Gem_Completion);
    });
}

void FreeGems::ShowAdsForFreeGemAchievement() {
    MyAppmetrica::Instance()->LogAdsVideo(kFreeGemPlacement);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_Achievement_TVAdsGem_TapWatchAd);
    Watch([this] { Pay(TRACKINGEVENTS::Popup_Achievement_TVAdsGem_Completion); });
}

// The panel closes and the panning unlocks before the request, so neither depends on how the video
// ends. A failure goes straight to OfferAnew, a success gets there through Pay.
void FreeGems::Watch(std::function<void()> reward) {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    adsForFreeGemPanel->SetActive(false);
    RequestVideo(*this, kFreeGemPlacement, std::move(reward), [this] { OfferAnew(); });
}

void FreeGems::Pay(TRACKINGEVENTS completion) {
    AddGems(Current<PackTable>().freeValue);
    OfferAnew();
    ServiceCenter::Instance()->AnalyticTracking(completion);
    freeGemCongratulation->SetActive(true);
    freeGemCongratulationText->SetText(GainText());
}

// The button has to go first, since the new check only ever shows it and may wait many rounds for
// a video.
void FreeGems::OfferAnew() {
    freeGemButton->SetActive(false);
    SelfCoroutine();
}

}  // namespace brevanta
