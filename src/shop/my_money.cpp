/*
 * Drives an interstitial and a rewarded video through the events of the advertisement service.
 * Start-up subscribes to the service's initialised event, whose handler wires both units and
 * begins their first loads; from then on each unit reloads after a showing or a failure. A
 * rewarded request leaves its callback in `pendingReward_`, and the unit's reward event takes it
 * out and runs it. A timer that runs down frame by frame holds `ShowInterstitialAds` back.
 */
#include "shop/my_money.h"

#include <utility>

#include "core/analytics/my_appmetrica.h"
#include "core/preference_keys.h"
#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "platform/ad_service.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace brevanta {
namespace {

constexpr const char* kInterstitialPlacement = "factory_scene";
constexpr Seconds kReloadDelay{3};

AdUnit& Interstitial() {
    return Current<AdService>().Unit(AdFormat::Interstitial, Current<Settings>().interstitialAdUnitId);
}

AdUnit& Rewarded() {
    return Current<AdService>().Unit(AdFormat::Rewarded, Current<Settings>().rewardedAdUnitId);
}

/// Loads the unit now, and again whenever it has been shown or has failed.
void KeepLoaded(Component& owner, AdUnit& unit, const char* name) {
    unit.loaded.Add(owner, [name] { Log::Info("{} loaded", name); });
    // A failed load is retried after three seconds, so that a lasting failure does not become an
    // unbroken burst of requests. The handlers hold `unit` by reference and `name` as a bare
    // pointer, so both must outlive them.
    unit.loadFailed.Add(owner, [&owner, &unit, name](int code) {
        Log::Info("{} failed to load with error code: {}", name, code);
        owner.CallAfter(kReloadDelay, [&unit] { unit.Load(); });
    });
    unit.displayFailed.Add(owner, [&unit, name](int code) {
        Log::Info("{} failed to display with error code: {}", name, code);
        unit.Load();
    });
    unit.hidden.Add(owner, [&unit, name] {
        Log::Info("{} dismissed", name);
        unit.Load();
    });
    unit.Load();
}

}  // namespace

// The placement is replaced even when no video is ready, but `pendingReward_` changes only after a
// showing was requested. That assignment also drops a callback left by a video that was closed
// early.
void MyMoney::ShowVideoReward(Callback rewardCallback, const Callback& /*failedCallback*/,
                              std::string placement) {
    currentRewardAdsPlacement = std::move(placement);
    if (!CanShowVideoAds()) return Log::Info("Ads not available");
    Rewarded().Show();
    pendingReward_ = std::move(rewardCallback);
}

void MyMoney::ShowInterstitialAds() {
    if (timer > 0 || Current<Preferences>().GetInt(preference::kAdsRemoved) == 1) return;
    if (!CanShowInterstitialAds()) return;
    Interstitial().Show();
    // A call that finds no unit ready returns before this, so the next one may try again at once.
    timer = kInterstitialCoolDown;
    MyAppmetrica::Instance()->LogAdsInterstitialWatch(kInterstitialPlacement);
    MyAppmetrica::Instance()->LogAdsInterstitialStarted(kInterstitialPlacement);
}

bool MyMoney::CanShowVideoAds() const {
    return Rewarded().IsReady();
}

bool MyMoney::CanShowInterstitialAds() const {
    return Interstitial().IsReady();
}

void MyMoney::ShowRewardedAd() {
    if (!CanShowVideoAds()) return;
    // This video must not pay for an earlier one that was closed early.
    pendingReward_ = nullptr;
    Rewarded().Show();
}

void MyMoney::ShowInterstitial() {
    if (CanShowInterstitialAds()) Interstitial().Show();
}

void MyMoney::LoadRewardedAd() {
    Rewarded().Load();
}

void MyMoney::LoadInterstitial() {
    Interstitial().Load();
}

void MyMoney::PlayGame() {
    Current<Scenes>().Load(scene::kLoading);
}

void MyMoney::OnStart() {
    AdService& service = Current<AdService>();
    service.initialized.Add(*this, [this] {
        Log::Info("The advertisement service is initialised");
        SetUpInterstitial();
        SetUpRewarded();
    });
    service.Initialize(Current<Settings>().adServiceKey);
}

void MyMoney::OnUpdate() {
    // Counting stops below zero: 0.01 less a frame of 0.02 leaves -0.01, which stays until the
    // next showing.
    if (timer >= 0) timer -= Current<Clock>().Delta();
}

void MyMoney::SetUpInterstitial() {
    AdUnit& unit = Interstitial();
    KeepLoaded(*this, unit, "Interstitial");
    unit.loaded.Add(*this,
                    [] { MyAppmetrica::Instance()->LogAdsInterstitialAvailable(kInterstitialPlacement); });
}

void MyMoney::SetUpRewarded() {
    AdUnit& unit = Rewarded();
    KeepLoaded(*this, unit, "Rewarded ad");
    // Capturing `this` makes the report use the placement held when the event fires, not the one
    // at set-up.
    unit.loaded.Add(*this,
                    [this] { MyAppmetrica::Instance()->LogAdsVideoAvailable(currentRewardAdsPlacement); });
    unit.displayed.Add(*this, [this] {
        Log::Info("Rewarded ad displayed");
        MyAppmetrica::Instance()->LogAdsVideoStarted(currentRewardAdsPlacement);
    });
    unit.clicked.Add(*this, [] { Log::Info("Rewarded ad clicked"); });
    unit.rewardReceived.Add(*this, [this] { PayReward(); });
}

void MyMoney::PayReward() {
    Log::Info("Rewarded ad received reward");
    // The member is emptied before the call, so a second reward event pays nothing and a callback
    // that requests another video does not lose its new request.
    if (const Callback reward = std::exchange(pendingReward_, nullptr)) reward();
}

}  // namespace brevanta
