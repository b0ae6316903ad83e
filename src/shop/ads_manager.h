#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "shop/promo_codes.h"

namespace brevanta {

/// Holds the remote settings of the shop and the offers. It shows no advertisement: that is `MyMoney`'s job.
class AdsManager : public MySingleton<AdsManager> {
public:
    using Callback = std::function<void()>;

    static constexpr int kDefaultStarterPackGems = 1001;

    // The video buttons ask here, so they are offered whether or not a video happens to be loaded.
    [[nodiscard]] bool CanShowVideoAds() const { return true; }
    [[nodiscard]] bool CanShowInterstitialAds() const { return true; }

    void ShowVideoReward(const Callback& /*rewardCallback*/, const Callback& /*failedCallback*/) {}
    void ShowInterstitialReward(const Callback& /*rewardCallback*/, const Callback& /*failedCallback*/) {}

    /// An empty promotion setting keeps the codes as they are.
    void HandleRemoteSettings();
    void HandleCompleteRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

    std::vector<PromoCode> availablePromoCodes;
    // The variant of an offer, by how often it has been shown. Beyond the end, the last one holds.
    std::vector<std::string> currentStarterPack{"1", "2", "1", "2", "2"};
    std::vector<std::string> currentSpecialPack{"1", "2", "1", "2", "2"};
    int starterPackGemValue = kDefaultStarterPackGems;
    /// The remote settings were there at the start.
    bool Ready = false;

private:
    void OnStart() override;
};

}  // namespace brevanta
