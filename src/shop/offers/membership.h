#pragma once

#include <vector>

#include "core/single_instance.h"
#include "engine/base/event.h"
#include "engine/text/text.h"
#include "shop/packs.h"

namespace brevanta {

/// The welcome gift of a new member. Until it has been claimed it comes up again whenever the factory starts.
class MembershipReward : public Component {
public:
    [[nodiscard]] static Pack Contents();

    void ShowMembershipReward();
    /// Pays, and sends copies of the icons flying.
    void CloseMembershipReward();
    /// One copy of `tutorialBooster` flies to `boosterTarget`.
    void BoosterFly();

    Handle<Object> membershipRewardPanel;
    Handle<Object> gemIcon;
    std::vector<Handle<Object>> boosterIcons;
    /// Where flying boosters start and end.
    Handle<Object> tutorialBooster, boosterTarget;

private:
    void OnStart() override;

    void FlyRewards();
};

/// Sells the weekly membership, a subscription of the store.
class MembershipPanel : public SingleInstance<MembershipPanel> {
public:
    void ShowPopup();
    void ClosePopup() { popup->SetActive(false); }
    /// Brings the panel up when the screen is free: at most once a day, and never to a member or a beginner.
    void OfferIfDue();

    void BuyMembership();
    void ConfirmMembership();

    Handle<Object> popup;
    Handle<Text> costText;
    /// An `InfoText`, with a link to the terms.
    Handle<Text> descriptionText2;
    Handle<MembershipReward> reward;
    Event<> onJoined;

private:
    void OnInstanceCreate() override;
};

}  // namespace brevanta
