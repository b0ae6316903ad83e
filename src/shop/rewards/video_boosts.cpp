/*
 * Runs two boosts through one cycle: pause, wait for a video, offer one at random, count it down,
 * pause again. WaitForNextX leads to CheckAdsForX, which shows an offer or resumes a countdown,
 * and Pause leads back to the wait. The ends of the boosts and of the pause are kept in the
 * player's record, so a new StartUp can pick up a running boost. Kind is the index into the terms,
 * the offers and the countdown ids, so their order must match it.
 */
#include "shop/rewards/video_boosts.h"

#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "shop/rewards/video.h"
#include "ui/cameras/camera_panning.h"
#include "ui/duration_text.h"

namespace brevanta {
namespace {

struct Terms {
    // A pointer to a member, so that the same code reads and writes either x2Timer or x5Timer.
    std::string PlayerData::*end;
    const char* placement;
    const char* description;
    TRACKINGEVENTS showed, tap, tapButtonAd, completion;
};

constexpr std::array<Terms, 2> kTerms{{
    {&PlayerData::x2Timer, "x2_speed",
     " Watch a short video from our Sponsor to <color=lime>boost all Machine Output x2</color> in ",
     TRACKINGEVENTS::X2_Ad_Boost_Output_Showed, TRACKINGEVENTS::X2_Ad_Boost_Output_Tap,
     TRACKINGEVENTS::X2_Ad_Boost_Output_Tap_ButtonAd, TRACKINGEVENTS::X2_Ad_Boost_Output_Completion},
    {&PlayerData::x5Timer, "x5_speed",
     "Watch a short video from our Sponsor to <color=lime>boost all Machine Output x5</color> in ",
     TRACKINGEVENTS::X5_Ad_Boost_Output_Showed, TRACKINGEVENTS::X5_Ad_Boost_Output_Tap,
     TRACKINGEVENTS::X5_Ad_Boost_Output_Tap_ButtonAd, TRACKINGEVENTS::X5_Ad_Boost_Output_Completion},
}};

std::string& EndOf(VideoBoosts::Kind kind) {
    return Player().*kTerms[kind].end;
}

// Asks whether an end is stored, not whether it still lies ahead. If both are stored, x2 is
// returned.
std::optional<VideoBoosts::Kind> StoredBoost() {
    for (const VideoBoosts::Kind kind : {VideoBoosts::kX2, VideoBoosts::kX5}) {
        if (IsTimeSet(EndOf(kind))) return kind;
    }
    return std::nullopt;
}

}  // namespace

void VideoBoosts::StartUp() {
    if (Player().houseValue.level >= kFirstHouseLevel) RestartRoutine(waiting_, WaitForNextX());
}

Routine VideoBoosts::WaitForNextX() {
    while (SecondsLeft(Player().nextXTimer) > 0) co_yield StepTowards(Player().nextXTimer);
    Player().nextXTimer.clear();
    RestartRoutine(checking_, CheckAdsForX());
}

Routine VideoBoosts::CheckAdsForX() {
    // Read before the machines can clear an end that has passed: that boost is still owed its pause.
    const std::optional<Kind> stored = StoredBoost();
    co_yield NextFrame{};
    // A stored boost gets its countdown back instead of a new offer. If its end has already
    // passed, the loop in CountingHideX is skipped and the pause begins directly.
    if (stored) {
        RestartRoutine(counting_[*stored], CountingHideX(*stored));
        co_return;
    }

    while (!CanOfferVideo()) co_yield kVideoRetry;
    // Int gives 0 or 1 here, so either boost can come up.
    const Kind kind = Current<Random>().Int(0, 2) == 1 ? kX5 : kX2;
    ShowButton(kind, false);
    ServiceCenter::Instance()->AnalyticTracking(kTerms[kind].showed);
}

Routine VideoBoosts::CountingHideX(Kind kind) {
    ShowButton(kind, true);
    while (SecondsLeft(EndOf(kind)) > 0) {
        // Rounding up keeps the label above zero while time remains: 0.4 seconds left counts as 1.
        offers[kind].timerText->SetText(MinutesAndSeconds(std::ceil(SecondsLeft(EndOf(kind)))));
        co_yield StepTowards(EndOf(kind));
    }
    Pause(kind, waitForXTimer);
}

void VideoBoosts::ShowButton(Kind kind, bool isCounting) {
    const Offer& offer = offers[kind];
    offer.button->SetActive(true);
    offer.timerText->Owner().SetActive(isCounting);
    offer.invitation->SetActive(!isCounting);
}

void VideoBoosts::ShowPanelAdsForX(Kind kind) {
    const Offer& offer = offers[kind];
    // ShowButton activates the timer text only for a countdown, so a tap during a running boost
    // opens nothing.
    if (offer.timerText->Owner().IsActive()) return;
    LockPanning();
    offer.panel->SetActive(true);
    offer.descText->SetText(fmt::format("{}{} seconds", kTerms[kind].description, offer.seconds));
    ServiceCenter::Instance()->AnalyticTracking(kTerms[kind].tap);
}

void VideoBoosts::ShowAdsForX(Kind kind) {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    offers[kind].panel->SetActive(false);
    // The panel is already closed and the panning unlocked by now, so leaving here strands
    // neither. A boost with a stored end gets no second video.
    if (IsTimeSet(EndOf(kind))) return;

    const Terms& terms = kTerms[kind];
    MyAppmetrica::Instance()->LogAdsVideo(terms.placement);
    ServiceCenter::Instance()->AnalyticTracking(terms.tapButtonAd);
    // After a failure the pause is as many minutes as it otherwise is seconds.
    RequestVideo(
        *this, terms.placement, [this, kind] { StartBoost(kind); },
        [this, kind] { Pause(kind, waitForXTimer * 60.0); });
}

void VideoBoosts::StartBoost(Kind kind) {
    const Offer& offer = offers[kind];
    // Adds to what is left: 10 seconds left and a boost of 60 make 70. The end must be stored
    // before the countdown starts, because CountingHideX reads it in its loop condition.
    EndOf(kind) = TimeFromNow(SecondsLeft(EndOf(kind)) + offer.seconds);
    RestartRoutine(counting_[kind], CountingHideX(kind));
    ServiceCenter::Instance()->AnalyticTracking(kTerms[kind].completion);
    offer.congratulation->SetActive(true);
    offer.congratulationText->SetText(MinutesAndSeconds(offer.seconds) + "s");
}

// Stores the end before restarting the wait that reads it. With the default of 480, a finished
// boost pauses for 480 seconds and a failed video for 480 * 60 = 28800, which is eight hours.
void VideoBoosts::Pause(Kind kind, double seconds) {
    Player().nextXTimer = TimeFromNow(seconds);
    offers[kind].button->SetActive(false);
    RestartRoutine(waiting_, WaitForNextX());
}

}  // namespace brevanta
