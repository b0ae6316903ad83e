/*
 * Sells the membership and hands out its welcome gift. A confirmed purchase marks the player as a
 * member and clears `lastRewardSubcription`; that pair of values means a gift is owed, and
 * claiming it writes the time there. Since the debt is in the record, a gift left unclaimed is
 * queued again when the reward component next starts.
 */
#include "shop/offers/membership.h"

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "platform/preferences.h"
#include "shop/offer_queue.h"
#include "shop/purchaser.h"
#include "ui/cameras/camera_panning.h"
#include "ui/flying_icon.h"

namespace brevanta {
namespace {

constexpr std::string_view kTerms =
    "This is an [Auto-renewable subscription]. Payment is charged to Google Play account at confirmation. "
    "Subscription is renewed unless turned off 24h before the period ends. In this case, account will be "
    "charged for renewal as well. You may turn it off in your Account Settings. Any unused portion of a free "
    "trial period, if offered, will be forfeited when the user purchases a subscription to that publication "
    "where applicable.";

constexpr std::string_view kNextOfferKey = "NextMembershipOffer";
constexpr double kBetweenOffers = 24 * 3600;
constexpr int kOfferedFromLevel = 6;

Object& Effects() {
    return *FactorySceneUI::Instance()->effects;
}

bool IsRewardOwed() {
    return Player().isSubscription && Player().lastRewardSubcription.empty();
}

}  // namespace

Pack MembershipReward::Contents() {
    return {500, {{"Booster_1.4", 2}, {"Booster_2.4", 2}, {"Booster_4.4", 2}}};
}

void MembershipReward::OnStart() {
    if (IsRewardOwed()) WhenScreenIsFree(*this, [this] { ShowMembershipReward(); });
}

void MembershipReward::ShowMembershipReward() {
    // Checked again because a queued call can run after the gift was claimed by another route.
    if (!IsRewardOwed()) return;
    LockPanning();
    membershipRewardPanel->SetActive(true);
}

void MembershipReward::CloseMembershipReward() {
    UnlockPanning();
    GrantPack(Contents());
    Player().lastRewardSubcription = TimeNow();
    // A restored backup would bring back the reward, but not the note that it has been paid.
    ServiceCenter::Instance()->IESave();
    FlyRewards();
    membershipRewardPanel->SetActive(false);
}

// Only decoration: the amounts were paid by `GrantPack`. The copies are handed to `Effects()` and
// not to the panel, which is hidden right afterwards. Gem copies get a fixed scale of 0.5, while
// booster copies halve their icon's own, so 0.8 becomes 0.4.
void MembershipReward::FlyRewards() {
    constexpr int kGemCopies = 5, kBoosterCopies = 2;
    constexpr float kScale = 0.5f;

    const Vec2 gemCounter = FactorySceneUI::Instance()->topBar->gemText->Owner().Position();
    for (int i = 0; i < kGemCopies; ++i) {
        Object& copy = CopyIcon(*gemIcon, Effects(), gemIcon->Position());
        copy.SetScale(kScale);
        FlyIcon(copy, gemCounter, {.bowsSideways = false});
    }
    for (const Handle<Object>& icon : boosterIcons) {
        for (int i = 0; i < kBoosterCopies; ++i) {
            Object& copy = CopyIcon(*icon, Effects(), tutorialBooster->Position());
            copy.SetScale(icon->Scale() * kScale);
            FlyIcon(copy, boosterTarget->Position());
        }
    }
}

void MembershipReward::BoosterFly() {
    FlyIcon(CopyIcon(*tutorialBooster, Effects(), tutorialBooster->Position()), boosterTarget->Position());
}

void MembershipPanel::OnInstanceCreate() {
    Purchaser::Instance()->SetGrant(Purchaser::kProductIDSubscription, *this,
                                    [this] { ConfirmMembership(); });
}

void MembershipPanel::ShowPopup() {
    popup->SetActive(true);
    const std::string price = Purchaser::Instance()->GetProductPrice(Purchaser::kProductIDSubscription);
    costText->SetText("3 DAYS FREE, THEN " + price + " PER WEEK");
    descriptionText2->SetText(kTerms);
}

void MembershipPanel::OfferIfDue() {
    // The conditions are tested when the turn comes, not when it is requested, since the player
    // may have joined or seen the offer meanwhile. A turn that fails them is simply used up.
    WhenScreenIsFree(*this, [this] {
        Preferences& preferences = Current<Preferences>();
        if (Player().isSubscription || Player().houseValue.level < kOfferedFromLevel) return;
        if (SecondsLeft(preferences.GetString(kNextOfferKey)) > 0) return;
        // Set only for this automatic offer; opening the panel directly through `ShowPopup` does
        // not postpone the next one.
        preferences.SetString(kNextOfferKey, TimeFromNow(kBetweenOffers));
        ShowPopup();
    });
}

void MembershipPanel::BuyMembership() {
    Purchaser::Instance()->BuySubscription();
}

void MembershipPanel::ConfirmMembership() {
    // Read before `ClosePopup`, which would make it false.
    const bool wasBoughtHere = popup->IsActive();
    ClosePopup();
    // Both fields must be set before the event and the welcome: listeners then see a member, and
    // `ShowMembershipReward` would otherwise return without showing the gift.
    Player().isSubscription = true;
    Player().lastRewardSubcription.clear();
    onJoined.Raise();

    const auto welcome = [this] { reward->ShowMembershipReward(); };
    // With the panel open the player is waiting for the result, so the gift follows at once.
    // Otherwise it queues under `reward`, the same owner that `OnStart` uses, so the two requests
    // share one place.
    wasBoughtHere ? welcome() : WhenScreenIsFree(*reward, welcome);
}

}  // namespace brevanta
