/*
 * Builds the membership offer and the welcome for a new member, both on the dialogs layer with
 * their components on the controller's object. The bank's membership button opens the offer, and
 * the offer's onJoined event calls the bank's ShowOwnership. Both panels get their gift card from
 * the same builder. The shop popup and its bank must exist before this runs, since the two are
 * wired together here.
 */
#include "factory/factory_scene_ui.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/offer_screens.h"
#include "scenes/factory/shop_screens.h"
#include "shop/bank.h"
#include "shop/booster_card.h"
#include "shop/offers/membership.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/info_text.h"

namespace brevanta {
namespace {

using namespace kit;

/// A card of the gems and the boosters that a new member gets. Returns the gems' icon.
Object& AddGift(Object& panel, Vec2 at) {
    // Both panels read the gift from this one source, so the offer and the welcome show the same
    // figures.
    const Pack gift = MembershipReward::Contents();
    Object& card = Plate(panel, "Get", "card", {at, {720, 220}}).Owner();
    Object& gems = Picture(card, "Gems", IconPath("gems"), {{-250, 24}, {132, 132}}).Owner();
    Label(card, "Text", std::to_string(gift.gems), {{-250, -68}, {150, 44}}, {38});
    AddPackBoosters(card, "Boosters", gift, {{84, -2}, {500, 174}}, 32);
    return gems;
}

MembershipReward& AddMembershipReward(const FactoryStage& stage) {
    MembershipReward& reward = stage.controller.Owner().Add<MembershipReward>();
    const PopupParts frame =
        PopupFrame(stage.dialogs, "membershipRewardPanel", "Welcome, member!", {860, 800});
    Object& panel = frame.panel;
    reward.membershipRewardPanel = frame.root;

    Sunburst(panel, {{0, 180}, {320, 320}});
    Bob(Picture(panel, "Picture", "shop/membership", {{0, 180}, {260, 260}}).Owner(), {0, 10}, 1);
    reward.gemIcon = AddGift(panel, {0, -90});
    // Must follow AddGift, which puts the booster cards into the panel; an earlier search would
    // not find them.
    for (const BoosterCard* card : panel.GetAllInChildren<BoosterCard>())
        reward.boosterIcons.push_back(card->image->Owner());
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 180});

    // The cross calls the same method as Claim, so a player who closes the panel that way misses
    // nothing.
    frame.close.onClick.Bind(reward, &MembershipReward::CloseMembershipReward);
    TextButton(panel, "claimButton", "Claim", Tint::Green, {{0, 104}, {360, 104}, kBottom})
        .onClick.Bind(reward, &MembershipReward::CloseMembershipReward);

    // This and the target below hang on the hud and not in the panel, so they do not vanish with
    // it when it closes.
    reward.tutorialBooster =
        Hidden(Picture(stage.hud, "tutorialBooster", "shop/booster_1", {.size = {110, 110}})).Owner();
    // An empty box that only marks a place, that of the row of running boosters.
    reward.boosterTarget = Box(stage.hud, "boosterTarget", hud::kRunningBoosters);
    return reward;
}

}  // namespace

void AddMembership(const FactoryStage& stage) {
    MembershipPanel& membership = stage.controller.Owner().Add<MembershipPanel>();
    const PopupParts frame = PopupFrame(stage.dialogs, "membershipPanel", "Weekly Membership", {1240, 820});
    Object& panel = frame.panel;
    membership.popup = frame.root;
    frame.close.onClick.Bind(membership, &MembershipPanel::ClosePopup);

    Sunburst(panel, {{-380, 90}, {420, 420}});
    Bob(Picture(panel, "Picture", "shop/membership", {{-380, 90}, {340, 340}}).Owner(), {0, 12}, 1.1f);
    Effect(panel, "Twinkle", Twinkle({320, 300}), {-380, 90});
    Label(panel, "Pitch", "Join the club and get all this at once!", {{200, 290}, {720, 50}}, {38});
    AddGift(panel, {200, 140});
    membership.costText = Label(panel, "costText", "", {{200, -16}, {720, 48}}, {34, kCenter, kGoodInk});
    TextButton(panel, "BuyButton", "Try it free", Tint::Green, {{200, -110}, {420, 108}})
        .onClick.Bind(membership, &MembershipPanel::BuyMembership);

    Text& terms =
        Box(panel, "descriptionText2", {{0, 130}, {1120, 160}, kBottom})
            .Add<InfoText>("", TextStyle{.size = kSmallestText, .alignment = kCenter, .wrap = true});
    terms.color = kSoftInk;
    membership.descriptionText2 = terms;
    membership.reward = AddMembershipReward(stage);

    // Dereferenced while building, so the controller's shopPopup and its bank must both be set by
    // now.
    Bank& bank = *stage.controller.shopPopup->bank;
    bank.membershipButton->onClick.Bind(membership, &MembershipPanel::ShowPopup);
    membership.onJoined.Bind(bank, &Bank::ShowOwnership);
}

}  // namespace brevanta
