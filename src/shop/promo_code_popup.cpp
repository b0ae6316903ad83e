/*
 * Opens a code entry popup after ten ignored calls, and pays out a typed code that AdsManager
 * lists and this device's preferences do not mark as used.
 */
#include "shop/promo_code_popup.h"

#include <algorithm>

#include "core/purse.h"
#include "core/service_center.h"
#include "platform/preferences.h"
#include "shop/ads_manager.h"

namespace brevanta {

void PromoCodePopup::ShowPopup() {
    constexpr int kIgnoredCalls = 10;
    // From a count of 0, ten calls raise it to 10 and the eleventh opens the popup.
    if (count >= kIgnoredCalls) return Open();
    ++count;
}

void PromoCodePopup::Open() {
    popup->SetActive(true);
    promoInput->SetText("");
}

void PromoCodePopup::EnterPromoCode() {
    const std::string typed = promoInput->GetText();
    const std::string key = "Use_PromoCode_" + typed;
    const std::vector<PromoCode>& codes = AdsManager::Instance()->availablePromoCodes;
    const auto code = std::ranges::find(codes, typed, &PromoCode::promoCode);
    Preferences& preferences = Current<Preferences>();
    if (code == codes.end() || preferences.GetInt(key) != 0) return;

    if (code->IsCoin) AddCoins(code->dValue);
    // The amount is a double and may exceed an int, so gems are clamped first.
    if (code->IsGem) AddGems(SaturateToInt(code->dValue));
    preferences.SetInt(key, 1);
    ServiceCenter::Instance()->AnalyticTracking(key);
    ClosePopup();
}

void PromoCodePopup::ClosePopup() {
    promoInput->SetText("");
    count = 0;
    popup->SetActive(false);
}

}  // namespace brevanta
