#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

namespace brevanta {

/// What the social network answers, to any request.
struct SocialReply {
    [[nodiscard]] bool IsGood() const { return !cancelled && error.empty(); }

    bool cancelled = false;
    std::string error;
    /// JSON; for the app link, its address.
    std::string rawText;
    /// The bytes of a picture file, unchecked.
    std::string picture;
};

enum class AppRequestAction { SEND, ASKFOR, TURN };

/// The social network. It brings its own screens for logging in, sharing and inviting. Every callback comes
/// once, in a later frame.
class SocialNetwork {
public:
    using Callback = std::function<void(const SocialReply&)>;
    using Permissions = std::vector<std::string>;

    virtual ~SocialNetwork() = default;

    /// `done` is called also when it has failed.
    virtual void Init(std::function<void()> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// Of the user who is logged in; empty when nobody is.
    [[nodiscard]] virtual std::string UserId() const = 0;
    [[nodiscard]] bool IsLoggedIn() const { return !UserId().empty(); }
    virtual void LogIn(const Permissions& permissions, Callback callback) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(std::string_view path, Callback callback) = 0;
    virtual void GraphPost(std::string_view path, const HttpForm& form, const HttpFile& file,
                           Callback callback) = 0;
    virtual void FeedShare(std::string_view link, Callback callback) = 0;
    /// The player chooses the recipients.
    virtual void AppRequest(std::string_view message, AppRequestAction action, Callback callback) = 0;
    /// The link that opened the game, if one did.
    virtual void GetAppLink(Callback callback) = 0;
};

}  // namespace brevanta
