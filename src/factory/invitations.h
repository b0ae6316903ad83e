#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// The panels that ask the player to rate the game, to visit its page and to log in to the social network,
/// and the links to which they lead.
class Invitations : public Component {
public:
    /// The house level from which the machines' popups lead on to the rating.
    static constexpr int kRateFromLevel = 8;

    void Rate();
    void Fanpage();
    void Instagram() { Fanpage(); }

    void ShowInviteRatePanel() { Show(*inviteRatePanel); }
    void CloseInviteRatePanel() { Close(*inviteRatePanel); }
    void ShowInviteLoginFBPanel() { Show(*inviteLoginFBPanel); }
    void CloseInviteLoginFBPanel() { Close(*inviteLoginFBPanel); }
    /// A player who has seen this one is not asked for a rating.
    void ShowInviteFanpagePanel();
    void CloseInviteFanpagePanel() { Close(*inviteFanpagePanel); }
    /// Confirms a login.
    void ShowConfirmFacebookPanel();
    void CloseConfirmFacebookPanel() { Close(*confirmFacebookPanel); }

    /// From five minutes after the tutorial, until the player has logged in.
    [[nodiscard]] static bool IsLoginDue();
    void OfferLoginIfDue();

    Handle<Object> inviteRatePanel;
    Handle<Object> inviteLoginFBPanel;
    Handle<Object> inviteFanpagePanel;
    Handle<Object> confirmFacebookPanel;
    /// Optional.
    Handle<Object> showFBLoginButton;

private:
    static void Show(Object& panel);
    static void Close(Object& panel);
};

}  // namespace brevanta
