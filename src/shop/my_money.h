#pragma once

#include <functional>
#include <string>

#include "core/singletons.h"

namespace brevanta {

/// The game's only contact with the advertisement service. It keeps an interstitial and a rewarded video
/// loaded, shows them on request and pays a video's reward through the caller's callback.
class MyMoney : public MySingleton<MyMoney> {
public:
    using Callback = std::function<void()>;

    /// Seconds before the first interstitial, and between two.
    static constexpr float kInterstitialCoolDown = 90;

    /// Shows a video, if one is ready. `rewardCallback` runs once, frames later, when the video has been
    /// watched to its end: capture handles. When the video is missing or closed early nothing at all is
    /// called, not even `failedCallback`, so a caller must not stay locked while it waits. The caller reports
    /// the watched video itself (`MyAppmetrica::LogAdsVideo`).
    void ShowVideoReward(Callback rewardCallback, const Callback& failedCallback, std::string placement);
    /// Does nothing during the cool-down, or once the player has paid to remove advertisements.
    void ShowInterstitialAds();

    [[nodiscard]] bool CanShowVideoAds() const;
    [[nodiscard]] bool CanShowInterstitialAds() const;

    // These show a unit that is ready, with no reward, no cool-down and no report.
    void ShowRewardedAd();
    void ShowInterstitial();

    void LoadRewardedAd();
    void LoadInterstitial();
    void PlayGame();

    std::string currentRewardAdsPlacement;
    /// What is left of the interstitial's cool-down.
    float timer = kInterstitialCoolDown;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetUpInterstitial();
    void SetUpRewarded();
    void PayReward();

    Callback pendingReward_;
};

}  // namespace brevanta
