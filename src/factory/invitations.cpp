/*
 * Opens and closes the invitation panels and sends the player on to the store or the social page.
 * Opening a panel locks camera panning and closing it unlocks it, so every opening needs its
 * matching close. Following the rating link and merely opening the fanpage panel both set `rated`.
 */
#include "factory/invitations.h"

#include "core/analytics/my_appmetrica.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

constexpr int kReportedRating = 5;
constexpr double kLoginOfferDelay = 5 * 60;

}  // namespace

void Invitations::Rate() {
    Player().rated = true;
    PlaySound(&SoundManager::buttonSound);
    MyAppmetrica::Instance()->LogRateUs(kReportedRating);
    Current<LinkOpener>().Open(Current<Settings>().storePageAddress);
}

void Invitations::Fanpage() {
    PlaySound(&SoundManager::buttonSound);
    Current<LinkOpener>().Open(Current<Settings>().socialPageAddress);
}

void Invitations::ShowInviteFanpagePanel() {
    Show(*inviteFanpagePanel);
    Player().rated = true;
}

void Invitations::ShowConfirmFacebookPanel() {
    // Locks panning itself instead of going through `Show`, so no popup sound plays, while `Close`
    // still unlocks and does play one.
    LockPanning();
    confirmFacebookPanel->SetActive(true);
}

bool Invitations::IsLoginDue() {
    return SecondsPassed(Player().tutorialDoneTimer) >= kLoginOfferDelay && Player().fbid.empty();
}

void Invitations::OfferLoginIfDue() {
    // Also hides the button again once `fbid` is filled.
    if (showFBLoginButton) showFBLoginButton->SetActive(IsLoginDue());
}

void Invitations::Show(Object& panel) {
    LockPanning();
    PlaySound(&SoundManager::popupSound);
    panel.SetActive(true);
}

void Invitations::Close(Object& panel) {
    UnlockPanning();
    PlaySound(&SoundManager::popupSound);
    panel.SetActive(false);
}

}  // namespace brevanta
