#pragma once

#include <array>

#include "core/analytics/tracking_events.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "shop/packs.h"

namespace brevanta {

/// The shop's tab of what is sold for money or a video: it starts those purchases, and grants them when the
/// store has been paid. It also counts the visits that end without one.
class Bank : public Component {
public:
    /// The amount and the price of a pack.
    struct Labels {
        Handle<Text> numberText;
        Handle<Text> costText;
    };

    /// Brings the prices up to date, and what is on sale.
    void Refresh();
    /// Greys what can be bought only once, and has been.
    void ShowOwnership();

    void BeginVisit();
    void EndVisit();

    void BuyFree();
    void Buy(GemPack pack);
    void BuyStarter();
    void BuySpecial();
    void BuyRemoveAds();

    void ConfirmFree();
    void Confirm(GemPack pack);
    void ConfirmStarter();
    void ConfirmSpecial();
    // The starter card's contents, without marking it as bought.
    void ConfirmStarter1() { GrantPack(starter_); }
    void ConfirmStarter2() { GrantPack(starter_); }
    void ConfirmRemoveAds();

    std::array<Labels, kGemPackCount> gemPackLabels;
    Labels starterLabels, specialLabels;
    Handle<Object> packStarter, packSpecial;
    Handle<Button> packSpecialBuyButton;
    Handle<Button> removeAdsButton;
    Handle<Text> removeAdsCostText;
    Handle<Button> membershipButton;
    Handle<Text> membershipText;
    Handle<Button> promoCodeButton;

    Handle<Object> freeGemNotice;
    Handle<Object> freeGemCongratulation;
    Handle<Text> freeGemCongratulationText;
    /// Plays whenever it is shown.
    Handle<Object> getGemFx;
    Handle<Text> getGemText;

    /// The video has paid its gems.
    Event<> onFreeGemsPaid;
    /// The starter or the special pack has been granted at its full price, wherever it was bought.
    Event<> onCardGranted;

private:
    enum class Visit { None, Looking, Buying };

    void OnCreate() override;

    void StartPurchase(const char* productId, TRACKINGEVENTS event);
    void PayFreeGems();
    void ShowGain(int gems);

    Visit buyInBank = Visit::None;
    /// Its gems follow the remote setting.
    Pack starter_;
};

}  // namespace brevanta
