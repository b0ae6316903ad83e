/*
 * Shows the starter and special packs and pays out their discounted variants. `Show` fills the
 * popup and remembers the product in `currentPackId`, and `StartPurchase` sends that product to
 * the purchaser. Payment comes back separately, through the grants registered when each popup is
 * created, and ends in `Confirm`, which pays, closes the discount in the record and stops the
 * button.
 */
#include "shop/offers/pack_popups.h"

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "shop/ads_manager.h"
#include "shop/offers/offer_ladder.h"
#include "shop/purchaser.h"
#include "ui/cameras/camera_panning.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

// The index is the variant, with the plain pack at 0; `Show` and the grants rely on this order.
constexpr std::array kStarterProducts{Purchaser::kProductIDPackStarter, Purchaser::kProductIDPackStarter1,
                                      Purchaser::kProductIDPackStarter2};
constexpr std::array kSpecialProducts{Purchaser::kProductIDPackSpecial, Purchaser::kProductIDPackSpecial1,
                                      Purchaser::kProductIDPackSpecial2};

template <class Kind>
void GrantDiscounts(Kind& popup, const std::array<const char*, kOfferVariants>& products) {
    // Starts at 1, so the plain product gets no grant here. `variant` is captured by value because
    // the callback runs long after the loop.
    for (int variant = 1; variant < kOfferVariants; ++variant) {
        Purchaser::Instance()->SetGrant(products[variant], popup,
                                        [&popup, variant] { popup.Confirm(std::to_string(variant)); });
    }
}

}  // namespace

// Anything other than "1" or "2", an empty text included, means the plain pack.
int OfferVariant(std::string_view pack) {
    return pack == "1" ? 1 : pack == "2" ? 2 : 0;
}

void PackPopup::Show(const Products& products, int variant, int gems) {
    PlaySound(&SoundManager::popupSound);
    popup->SetActive(true);
    currentPackId = products[variant];

    const Purchaser& purchaser = *Purchaser::Instance();
    preCostText->SetText(purchaser.GetProductPrice(products[0]));
    // The plain price appears beside a discount for comparison, and stays hidden while the store
    // has no text for it.
    preCostText->Owner().SetActive(variant > 0 && !preCostText->GetText().empty());
    costText->SetText(purchaser.GetProductPrice(currentPackId));
    for (int discount = 1; discount < kOfferVariants; ++discount)
        discountBadges[discount - 1]->SetActive(discount == variant);
    plainBoosters->SetActive(variant == 0);
    discountBoosters->SetActive(variant > 0);
    gemText->SetText(FormatWhole(gems));
}

void PackPopup::ClosePopup() {
    // `Confirm` may run with the popup closed; without this test it would release a panning lock
    // that the popup does not hold.
    if (!IsShowing()) return;
    UnlockPanning();
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void PackPopup::StartPurchase() {
    Purchaser::Instance()->purchase(currentPackId);
    PlaySound(&SoundManager::buttonSound);
}

void PackPopup::Grant(const Pack& pack) {
    PlayerData& player = Player();
    // Marks the current rung, which `IsRungSkipped` reads later: a purchase at rung 2 rules out
    // rung 3. Counts past the array are ignored.
    if (player.offerCount < kOfferCount) player.offerBought.at(player.offerCount) = true;
    confirmFx->Play();
    GrantPack(pack);
}

void StarterPackPopup::OnInstanceCreate() {
    // Gives `gemValue` an amount from the table, so a purchase confirmed before the popup was ever
    // opened still pays gems. `ShowPopup` then replaces it, and `Confirm` pays the amount last
    // shown.
    gemValue = Current<PackTable>().starterOffer.gems;
    GrantDiscounts(*this, kStarterProducts);
}

void StarterPackPopup::ShowPopup(std::string_view pack) {
    const int variant = OfferVariant(pack);
    gemValue = AdsManager::Instance()->starterPackGemValue;
    Show(kStarterProducts, variant, gemValue);
    if (variant == 0) return;
    ServiceCenter::Instance()->AnalyticTracking(variant == 1 ? TRACKINGEVENTS::StarterPack1_Tap
                                                             : TRACKINGEVENTS::StarterPack2_Tap);
}

void StarterPackPopup::Buy() {
    StartPurchase();
    for (int variant = 1; variant < kOfferVariants; ++variant) {
        if (currentPackId == kStarterProducts[variant]) Report(variant, "TapBuyNow");
    }
}

void StarterPackPopup::Confirm(std::string_view pack) {
    Grant({gemValue, Current<PackTable>().starterOffer.boosters});
    PlayerData& player = Player();
    player.starterPackFinish = true;
    // Clearing the due time ends the schedule's wait, and the flag set above keeps it from opening
    // a new window. The discount windows are emptied so that `OpenVariant` no longer finds them.
    player.nextStarterPackTimer = player.starterPack1Timer = player.starterPack2Timer = "";
    OfferLadder::Instance()->StopStarterPack();
    Report(OfferVariant(pack), "Success");
    ClosePopup();
}

// Variant 1 with "Success" at a show count of 4 gives "Starter_Pack_30_off_Success_4". The plain
// pack is not reported.
void StarterPackPopup::Report(int variant, std::string_view what) {
    if (variant == 0) return;
    ServiceCenter::Instance()->AnalyticTracking(fmt::format(
        "Starter_Pack_{}_off_{}_{}", variant == 1 ? 30 : 70, what, Player().starterPackShowCount));
}

void SpecialOfferPopup::OnInstanceCreate() {
    GrantDiscounts(*this, kSpecialProducts);
}

void SpecialOfferPopup::ShowPopup(std::string_view pack) {
    const int variant = OfferVariant(pack);
    const PackTable& table = Current<PackTable>();
    Show(kSpecialProducts, variant, (variant == 0 ? table.specialCard : table.specialOffer).gems);
}

void SpecialOfferPopup::Confirm(std::string_view /*pack*/) {
    // Both discounts pay the same contents, matching the gems that `ShowPopup` displays for them.
    Grant(Current<PackTable>().specialOffer);
    PlayerData& player = Player();
    player.specialPackFinish = true;
    player.nextSpecialPackTimer = player.specialPack1Timer = player.specialPack2Timer = "";
    OfferLadder::Instance()->StopSpecialPack();
    ClosePopup();
}

}  // namespace brevanta
