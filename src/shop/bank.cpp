/*
 * Sells gem packs, offer cards and the removal of ads, and gives gems for a video. OnCreate ties
 * each product to a grant: buying only starts the purchase, and the goods are handed over when
 * Purchaser runs the matching Confirm method. Refresh has to write the prices before it calls
 * ShowOwnership, which writes over those of owned goods. From BeginVisit to EndVisit, buyInBank
 * remembers whether the player tapped to buy a pack.
 */
#include "shop/bank.h"

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/preference_keys.h"
#include "core/purse.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "platform/preferences.h"
#include "shop/ads_manager.h"
#include "shop/my_money.h"
#include "shop/offer_queue.h"
#include "shop/purchaser.h"
#include "shop/shop_popup.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

constexpr const char* kFreeGemPlacement = "free_gem";

struct Listing {
    const char* productId;
    TRACKINGEVENTS tap;
};
// In the order of GemPack and of the pack table's gemPacks, since one index serves all three.
constexpr std::array<Listing, kGemPackCount> kGemPacks{{
    {Purchaser::kProductIDPack1, TRACKINGEVENTS::Pack1_Bank_Tap},
    {Purchaser::kProductIDPack2, TRACKINGEVENTS::Pack2_Bank_Tap},
    {Purchaser::kProductIDPack3, TRACKINGEVENTS::Pack3_Bank_Tap},
    {Purchaser::kProductIDPackMost, TRACKINGEVENTS::MostPopular_Bank_Tap},
    {Purchaser::kProductIDPackBest, TRACKINGEVENTS::BestValue_Bank_Tap},
}};

std::string PriceOr(const char* productId, const std::string& fallback) {
    const std::string price = Purchaser::Instance()->GetProductPrice(productId);
    return price.empty() ? fallback : price;
}

void ShowPack(const Bank::Labels& labels, const Pack& pack, const char* productId) {
    labels.numberText->SetText(FormatWhole(pack.gems));
    labels.costText->SetText(PriceOr(productId, pack.fallbackPrice));
}

}  // namespace

void Bank::OnCreate() {
    // A copy, because Refresh replaces its gems with the remote amount. ConfirmStarter grants this
    // same copy, so the payment agrees with the card as last refreshed.
    starter_ = Current<PackTable>().starterCard;

    Purchaser& purchaser = *Purchaser::Instance();
    for (int index = 0; index < kGemPackCount; ++index) {
        purchaser.SetGrant(kGemPacks[index].productId, *this,
                           [this, index] { Confirm(static_cast<GemPack>(index)); });
    }
    purchaser.SetGrant(Purchaser::kProductIDPackStarter, *this, [this] { ConfirmStarter(); });
    purchaser.SetGrant(Purchaser::kProductIDPackSpecial, *this, [this] { ConfirmSpecial(); });
    purchaser.SetGrant(Purchaser::kProductIDRemoveAds, *this, [this] { ConfirmRemoveAds(); });
}

void Bank::Refresh() {
    const PackTable& table = Current<PackTable>();
    for (int index = 0; index < kGemPackCount; ++index) {
        ShowPack(gemPackLabels[index], table.gemPacks[index], kGemPacks[index].productId);
    }
    starter_.gems = AdsManager::Instance()->starterPackGemValue;
    ShowPack(starterLabels, starter_, Purchaser::kProductIDPackStarter);
    ShowPack(specialLabels, table.specialCard, Purchaser::kProductIDPackSpecial);
    removeAdsCostText->SetText(PriceOr(Purchaser::kProductIDRemoveAds, "Buy"));
    ShowOwnership();

    std::string& nextNotice = Player().nextFreeGemNotice;
    // nextNotice refers to the player's record, so a time that has passed is cleared there too.
    // The notice shows when no time is pending.
    if (SecondsLeft(nextNotice) <= 0) nextNotice.clear();
    freeGemNotice->SetActive(nextNotice.empty());
}

void Bank::ShowOwnership() {
    const auto show = [](Button& button, Text& text, bool isOwned) {
        // An owned label is overwritten but a price is not put back here; Refresh does that.
        button.SetInteractable(!isOwned);
        if (isOwned) text.SetText("Yours!");
    };
    const PlayerData& player = Player();
    // The two cards take turns: the special one appears once the starter is owned.
    packStarter->SetActive(!player.hasStarter);
    packSpecial->SetActive(player.hasStarter);
    show(*packSpecialBuyButton, *specialLabels.costText, player.hasSpecial);
    show(*removeAdsButton, *removeAdsCostText, Current<Preferences>().GetInt(preference::kAdsRemoved) == 1);
    show(*membershipButton, *membershipText, player.isSubscription);
}

void Bank::BeginVisit() {
    // The starter card's grant opens the bank anew, in the middle of the visit that bought it.
    if (buyInBank == Visit::None) buyInBank = Visit::Looking;
}

void Bank::EndVisit() {
    Preferences& preferences = Current<Preferences>();
    const int visits = preferences.GetInt(preference::kIdleBankVisits);
    // Taking the state also resets it, so a second EndVisit in a row does nothing. An idle visit
    // turns a stored 3 into 4, while a buying one stores -1, after which the test for visits >= 0
    // keeps idle visits from being counted.
    const Visit visit = std::exchange(buyInBank, Visit::None);
    if (visit == Visit::Looking && visits >= 0) preferences.SetInt(preference::kIdleBankVisits, visits + 1);
    if (visit == Visit::Buying) preferences.SetInt(preference::kIdleBankVisits, -1);
}

void Bank::StartPurchase(const char* productId, TRACKINGEVENTS event) {
    PlaySound(&SoundManager::buttonSound);
    Purchaser::Instance()->purchase(productId);
    ServiceCenter::Instance()->AnalyticTracking(event);
    // Set at the tap, whether or not the purchase goes through.
    buyInBank = Visit::Buying;
}

void Bank::Buy(GemPack pack) {
    const Listing& listing = kGemPacks[static_cast<int>(pack)];
    StartPurchase(listing.productId, listing.tap);
}

void Bank::BuyStarter() {
    StartPurchase(Purchaser::kProductIDPackStarter, TRACKINGEVENTS::StarterPack_Bank_Tap);
}

void Bank::BuySpecial() {
    StartPurchase(Purchaser::kProductIDPackSpecial, TRACKINGEVENTS::SpecialPack_Bank_Tap);
}

// Goes straight to Purchaser, so it sends no tap event and leaves the state of the visit as it
// was.
void Bank::BuyRemoveAds() {
    PlaySound(&SoundManager::buttonSound);
    Purchaser::Instance()->purchase(Purchaser::kProductIDRemoveAds);
}

void Bank::BuyFree() {
    PlaySound(&SoundManager::buttonSound);
    // The bank may be gone by the time the video ends, so the callback holds a handle and checks
    // it before paying.
    const auto reward = [self = Handle(*this)] {
        if (self) self->PayFreeGems();
    };
    MyMoney::Instance()->ShowVideoReward(reward, {}, kFreeGemPlacement);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::WatchAds_Bank_FreeGems);
}

void Bank::PayFreeGems() {
    const int gems = Current<PackTable>().freeValue;
    AddGems(gems);
    freeGemCongratulation->SetActive(true);
    freeGemCongratulationText->SetText(fmt::format("+{}", gems));
    freeGemNotice->SetActive(false);
    onFreeGemsPaid.Raise();
    MyAppmetrica::Instance()->LogAdsVideo(kFreeGemPlacement);
}

// Gives the same amount as PayFreeGems, but with the gain effect in place of the congratulation,
// and without the event or the video log.
void Bank::ConfirmFree() {
    AddGems(Current<PackTable>().freeValue);
    ShowGain(Current<PackTable>().freeValue);
}

void Bank::Confirm(GemPack pack) {
    const Pack& contents = Current<PackTable>().gemPacks[static_cast<int>(pack)];
    GrantPack(contents);
    ShowGain(contents.gems);
}

void Bank::ConfirmStarter() {
    GrantPack(starter_);
    // Set before the bank is opened again, so that it comes up with the special card in place of
    // the starter.
    Player().hasStarter = true;
    ShowGain(starter_.gems);
    onCardGranted.Raise();

    const auto showBank = [] { ShopPopup::Open(ShopPopup::kBank); };
    // With the shop already showing, the bank opens at once; otherwise it waits, so as not to
    // cover what is on the screen.
    ShopPopup::Instance()->IsShowing() ? showBank() : WhenScreenIsFree(*this, showBank);
}

void Bank::ConfirmSpecial() {
    GrantPack(Current<PackTable>().specialCard);
    Player().hasSpecial = true;
    ShowGain(Current<PackTable>().specialCard.gems);
    // The bank is not opened anew for this card, so its button is updated in place.
    ShowOwnership();
    onCardGranted.Raise();
}

void Bank::ConfirmRemoveAds() {
    Current<Preferences>().SetInt(preference::kAdsRemoved, 1);
    ShowOwnership();
}

void Bank::ShowGain(int gems) {
    getGemText->SetText(fmt::format("+{}", gems));
    // Switched off first, so that an effect still active from the last gain starts again.
    getGemFx->SetActive(false);
    getGemFx->SetActive(true);
}

}  // namespace brevanta
