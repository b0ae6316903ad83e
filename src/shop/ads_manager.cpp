/*
 * Copies the shop's remote settings at the start, and listens for later updates if no values were
 * there yet.
 */
#include "shop/ads_manager.h"

#include "platform/remote_settings.h"

namespace brevanta {

void AdsManager::HandleRemoteSettings() {
    const RemoteSettings& settings = Current<RemoteSettings>();
    // Without a remote value this goes back to the default. Bank copies the result into its
    // starter card at each refresh.
    starterPackGemValue = settings.GetInt("StarterPackGemValue", kDefaultStarterPackGems);
    const std::string codes = settings.GetString("PromoCode", "");
    if (!codes.empty()) availablePromoCodes = ParsePromoCodes(codes);
}

void AdsManager::HandleCompleteRemoteSettings(bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/,
                                              int /*serverResponse*/) {
    HandleRemoteSettings();
}

void AdsManager::OnStart() {
    HandleRemoteSettings();
    RemoteSettings& settings = Current<RemoteSettings>();
    Ready = settings.HasValues();
    if (!Ready) settings.updated.Add(*this, [this] { HandleRemoteSettings(); });
}

}  // namespace brevanta
