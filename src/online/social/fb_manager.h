#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/single_instance.h"
#include "engine/base/event.h"
#include "engine/gfx/sprite.h"
#include "platform/analytics.h"
#include "platform/social_network.h"

namespace brevanta {

/// The game's one way to the social network: logging in, the player's name and picture, sharing and
/// invitations. It also starts the event analytics.
class FBManager : public SingleInstance<FBManager, Lifespan::Run> {
public:
    /// For a player who is logged in already, it only takes the name and the picture anew.
    void Login();
    /// The stored ids and the cloud login stay.
    void Logout();

    void Share(std::string_view url);
    void FacebookGameRequest() { Invite(AppRequestAction::SEND); }
    void FacebookGameRequest2() { Invite(AppRequestAction::TURN); }
    void FacebookGameRequest3() { Invite(AppRequestAction::ASKFOR); }
    void InviteFriend() {}

    /// Asks for leave to publish, and then posts this PNG as a photo.
    void ShareScreenshot(std::string png);
    /// Uploads a PNG to the image host of the settings, and hands over its link if one comes back.
    static Routine UploadToImageHost(std::string png, std::function<void(const std::string&)> callback);

    /// The player has logged in or out, or the name or the picture has come.
    Event<> accountChanged;
    Event<SpriteRef> pictureArrived;
    /// A link has been posted.
    Event<> shared;

private:
    void OnInstanceCreate() override;
    void OnStart() override;

    void Activate();
    void TakeIdentity();
    void Invite(AppRequestAction action);

    void OnLogin(const SocialReply& reply);
    void OnPicture(const SocialReply& reply);
    void OnName(const SocialReply& reply);
    void OnShare(const SocialReply& reply);
    void OnPublishLogin(const SocialReply& reply);

    std::string screenshotData;
    std::shared_ptr<EventAnalytics::App> firebaseApp;
};

}  // namespace brevanta
