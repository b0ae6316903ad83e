/*
 * Carries out the social network's requests and spreads their answers through the game. A login
 * leads to TakeIdentity, which stores the id and asks for picture and name; OnPicture and OnName
 * later save these, pass them to the cloud login and raise accountChanged. Answers that touch the
 * manager are wrapped in WhileAlive, because they can come after it is gone. Invitations, friends
 * and the app link are handled by free functions that need no manager.
 */
#include "online/social/fb_manager.h"

#include <algorithm>
#include <system_error>

#include "core/preference_keys.h"
#include "core/service_center.h"
#include "engine/base/log.h"
#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "online/cloud/play_fab_login.h"
#include "online/pictures.h"
#include "online/social/social_replies.h"
#include "online/while_alive.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/safe_file.h"
#include "platform/settings.h"
#include "shop/achievements.h"

namespace brevanta {
namespace {

constexpr std::string_view kNameKey = "PLAYERNAME";
constexpr std::string_view kAvatarKey = "PLAYERAVATARURL";
constexpr std::string_view kFirstLoadingKey = "First_Loading_Finish";
constexpr const char* kAvatarFile = "player_avatar.png";

SocialNetwork& Network() {
    return Current<SocialNetwork>();
}

// Null when the factory scene's UI is not there, so callers have to check before use.
Handle<Invitations> FactoryInvitations() {
    const auto factory = FactorySceneUI::Instance();
    return factory ? factory->invitations : nullptr;
}

void HideLoginButton() {
    const auto invitations = FactoryInvitations();
    if (invitations && invitations->showFBLoginButton) invitations->showFBLoginButton->SetActive(false);
}

bool IsInvited(const std::string& id) {
    return std::ranges::count(Player().invitedFriends, id) > 0;
}

void CountNewFriends(const SocialReply& reply) {
    if (!reply.IsGood()) return;
    Log::Info("{}", reply.rawText);
    if (const auto friends = social_reply::Friends(reply.rawText)) {
        // Counts the friends for whom IsInvited is false: with three friends of whom one is in
        // invitedFriends, it logs 2.
        Log::Info("You have {} new friends play this game.", std::ranges::count(*friends, false, IsInvited));
    }
}

void LogAppLink(const SocialReply& reply) {
    const std::string_view address = reply.rawText;
    const std::size_t query = address.find('?');
    if (query == address.npos) return;
    // Searches only between '?' and '#'. Without a '#' the length becomes huge and substr cuts it
    // to the end of the text. The position counts from the '?', so "a?request_ids=5#x" gives 1.
    const std::size_t position = address.substr(query, address.find('#') - query).find("request_ids");
    if (position != address.npos) Log::Info("ids {}", position);
}

void NoteInvited(const SocialReply& reply) {
    if (!reply.IsGood()) return;
    for (const std::string& id : social_reply::Recipients(reply.rawText)) {
        // The list is looked through again for each id, so an id that occurs twice in one reply is
        // still added once.
        if (!IsInvited(id)) Player().invitedFriends.push_back(id);
    }
}

void StoreAvatar(const Bitmap& picture) try {
    SafeFile file(Current<Folders>().data / kAvatarFile);
    file.Replace(picture.ToPng());
    // Reached only when the file has been written. After a system_error the former address stays,
    // both in the player data and in the preferences.
    Player().avatarUrl = FileAddress(file.Path());
    Current<Preferences>().SetString(kAvatarKey, Player().avatarUrl);
} catch (const std::system_error& error) {
    Log::Error("The player's picture cannot be kept: {}", error.what());
}

}  // namespace

// Someone not yet logged in goes on in OnLogin once the network answers. For a player already
// logged in, accountChanged is raised only when the picture or the name arrives.
void FBManager::Login() {
    if (!Network().IsLoggedIn()) {
        return Network().LogIn({"public_profile", "email"}, WhileAlive(*this, &FBManager::OnLogin));
    }
    Log::Info("logged new data");
    TakeIdentity();
    HideLoginButton();
    Log::Info("The social login is done");
}

void FBManager::Logout() {
    if (!Network().IsLoggedIn()) return;
    Network().LogOut();
    accountChanged.Raise();
}

void FBManager::Share(std::string_view url) {
    Network().FeedShare(url, WhileAlive(*this, &FBManager::OnShare));
}

void FBManager::ShareScreenshot(std::string png) {
    // Kept in a member because the picture is needed only in OnPublishLogin, after the network has
    // answered. A further call before that replaces it.
    screenshotData = std::move(png);
    Network().LogIn({"publish_actions"}, WhileAlive(*this, &FBManager::OnPublishLogin));
}

// The PNG and the callback are taken by value, since the routine runs on over later frames, when
// the caller's own objects may be gone. The callback runs only if the reply holds a link;
// otherwise the caller hears nothing.
Routine FBManager::UploadToImageHost(std::string png, std::function<void(const std::string&)> callback) {
    const auto reply =
        Current<HttpClient>().Send({.address = Current<Settings>().imageHostAddress,
                                    .form = HttpForm{{"client_id", Current<Settings>().imageHostClientId}},
                                    .file = HttpFile{"image", "ScreenShot.png", std::move(png)}});
    while (!reply->isDone) co_yield NextFrame{};
    if (const auto link = social_reply::UploadedLink(reply->body)) callback(*link);
}

void FBManager::OnInstanceCreate() {
    if (Network().IsInitialized()) return Activate();
    Network().Init(WhileAlive(*this, &FBManager::Activate));
}

void FBManager::OnStart() {
    firebaseApp = Current<EventAnalytics>().CheckDependencies();
    Preferences& preferences = Current<Preferences>();
    // The event is tracked once per set of preferences: the key is written right after it, and
    // later starts return here.
    if (preferences.GetInt(kFirstLoadingKey) != 0) return;
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Loading_finished);
    preferences.SetInt(kFirstLoadingKey, 1);
}

void FBManager::Activate() {
    // Also runs as the answer to Init, which may have failed, so the state is asked for again
    // before any request goes out.
    if (!Network().IsInitialized()) return Log::Error("The social network could not be initialised");
    Network().ActivateApp();
    Network().GraphGet("/me/friends", CountNewFriends);
    Network().GetAppLink(LogAppLink);
}

// Shared by the first login and the refresh in Login. The id is stored before the cloud login
// starts, while picture and name arrive later and independently of each other.
void FBManager::TakeIdentity() {
    Player().fbid = Network().UserId();
    Current<Preferences>().SetString(preference::kSocialId, Player().fbid);
    Network().GraphGet("/me/picture?fields=url&width=146", WhileAlive(*this, &FBManager::OnPicture));
    Network().GraphGet("me?fields=name", WhileAlive(*this, &FBManager::OnName));
    if (const auto cloud = PlayFabLogin::Instance()) cloud->LoginWithFBID();
}

void FBManager::Invite(AppRequestAction action) {
    Network().AppRequest("Come play this great game!", action, NoteInvited);
}

void FBManager::OnLogin(const SocialReply& reply) {
    if (!reply.error.empty()) {
        Log::Info("{}", reply.rawText);
        Log::Error("{}", reply.error);
    }
    // The network's state decides, not the error: an error is logged above, but a player who is
    // logged in all the same goes on.
    if (!Network().IsLoggedIn()) return;

    // Must be read before TakeIdentity, which stores the id; afterwards no login would look like
    // the first. Logout leaves the id in place, so logging in again brings no second achievement.
    const bool isFirst = Current<Preferences>().GetString(preference::kSocialId).empty();
    TakeIdentity();
    HideLoginButton();
    if (isFirst) {
        CountAchievement(AchievementType::LoginFacebook);
        if (const auto invitations = FactoryInvitations()) invitations->ShowConfirmFacebookPanel();
    }
    Log::Info("The social login is done");
    accountChanged.Raise();
}

void FBManager::OnPicture(const SocialReply& reply) {
    const std::optional<Bitmap> picture = DecodePicture(reply.picture);
    if (!picture) return;
    // Raised before the file is written, so listeners get the picture even when it cannot be kept.
    pictureArrived.Raise(MakeSprite(*picture));
    StoreAvatar(*picture);
    // Comes after StoreAvatar, so that avatarUrl is already up to date when the cloud login is
    // told.
    if (const auto cloud = PlayFabLogin::Instance()) cloud->UpdateAvatar();
    accountChanged.Raise();
}

void FBManager::OnName(const SocialReply& reply) {
    const std::optional<std::string> name = social_reply::Name(reply.rawText);
    if (!name) return;
    // Set before the event is raised, because listeners such as ProfilePopup read the name from
    // the player data.
    Player().playerName = *name;
    Current<Preferences>().SetString(kNameKey, *name);
    if (const auto cloud = PlayFabLogin::Instance()) cloud->UpdateName();
    accountChanged.Raise();
}

void FBManager::OnShare(const SocialReply& reply) {
    // A reply that is not good earns no achievement and does not raise the event.
    if (!reply.IsGood()) return;
    CountAchievement(AchievementType::Share);
    shared.Raise();
}

void FBManager::OnPublishLogin(const SocialReply& reply) {
    // Both are needed: a good reply to this request, and a player who is logged in by now.
    if (!reply.IsGood() || !Network().IsLoggedIn()) return Log::Info("User cancelled login");
    Network().GraphPost("me/photos", {{"message", "Write description here"}},
                        {"image", "ScreenShot.png", screenshotData}, [](const SocialReply&) {});
}

}  // namespace brevanta
