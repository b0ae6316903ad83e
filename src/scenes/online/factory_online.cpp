/*
 * Adds the cloud login, the restore prompt and the factory's online buttons. OnlineEntries sits on
 * the controller's object and decides at each update which buttons are in sight, while the login
 * button waits for an event of the tutorial. AddOnline uses the controller's settings and
 * invitations unchecked, so both must be set before it runs. The settings only announce that a
 * login or logout is wanted; the bindings here pass that on to FBManager.
 */
#include "scenes/online/factory_online.h"

#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "factory/settings_popup.h"
#include "online/cloud/play_fab_login.h"
#include "online/kiv_cross_promote.h"
#include "online/profile_popup.h"
#include "online/social/fb_manager.h"
#include "platform/build_info.h"
#include "scenes/factory/factory_scene.h"
#include "scenes/factory/hud.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// Keeps the online buttons out of sight until they are of use.
class OnlineEntries : public Component {
public:
    Handle<Object> buttons;
    Handle<Object> moreGamesButton;

private:
    void OnStart() override {
        // Without a tutorial manager nothing is subscribed, and this class leaves the login button
        // hidden.
        if (const auto manager = TutorialManager::Instance()) {
            manager->loginInvitationOver.Add(
                *this, [] { FactorySceneUI::Instance()->invitations->showFBLoginButton->SetActive(true); });
        }
    }

    void OnUpdate() override {
        const auto promote = KivCrossPromote::Instance();
        buttons->SetActive(tutorial::IsDone());
        // Hidden while there is no promotion object or it has nothing to promote. The button's
        // handler relies on this, as it uses the instance without a check.
        moreGamesButton->SetActive(promote && promote->maxPromote > 0);
    }
};

void AddButtons(const FactoryStage& stage) {
    // It lives outside the `buttons` layer, so hiding that layer does not stop the update that
    // shows it again.
    OnlineEntries& entries = stage.controller.Owner().Add<OnlineEntries>();
    Object& buttons = Hidden(Layer(stage.hud, "Online"));
    entries.buttons = buttons;

    IconButton(buttons, "profileButton", "customers/player", Tint::Orange, hud::kProfile)
        .onClick.Bind(AddProfilePopup(stage.popups), &ProfilePopup::ShowPopup);
    // The lambda outlives this call, so it keeps a handle to the popups' parent and not the
    // `stage` reference. The board is built at the press, unlike the profile popup, which is made
    // once right here.
    IconButton(buttons, "showLeaderboardButton", "podium", Tint::Teal, hud::kLeaderboard)
        .onClick.Bind([popups = Handle(stage.popups)] { OpenLeaderboard(*popups); });

    Button& moreGames = IconButton(buttons, "moreGamesButton", "games", Tint::Purple, hud::kMoreGames);
    moreGames.onClick.Bind([] { KivCrossPromote::Instance()->Show(0); });
    entries.moreGamesButton = moreGames.Owner();

    Invitations& invitations = *stage.controller.invitations;
    Button& login = IconButton(buttons, "showFBLoginButton", "friends", Tint::Blue, hud::kLogin, "Log in");
    login.onClick.Bind(invitations, &Invitations::ShowInviteLoginFBPanel);
    // It lies within the `buttons` layer, so it is seen only when the tutorial is done and the
    // login invitation is over.
    invitations.showFBLoginButton = Hidden(login.Owner());
}

}  // namespace

void AddOnline(const FactoryStage& stage) {
    Object::Create("PlayFabLogin").Add<PlayFabLogin>();
    AddButtons(stage);
    AddRestorePrompt(stage);

    SettingsPopup& settings = *stage.controller.settings;
    settings.onLoginWanted.Bind([] { FBManager::Instance()->Login(); });
    settings.onLogoutWanted.Bind([] { FBManager::Instance()->Logout(); });
    if (IsDeveloperBuild()) {
        // The button goes on the popup's first child, so the settings popup must already have its
        // content.
        IconButton(settings.settingPopup->Child(0), "developerButton", "globe", Tint::Red,
                   {{96, 88}, {76, 76}, kBottomLeft})
            .onClick.Bind([dialogs = Handle(stage.dialogs)] { OpenDeveloperPanel(*dialogs); });
    }
}

}  // namespace brevanta
