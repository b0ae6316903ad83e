#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/event.h"
#include "platform/social_network.h"
#include "platform/stand_ins/service_mode.h"

namespace brevanta {

/// A social network of the `TestAccounts`, on which nothing is really posted. A screen shows what `OpenSheet`
/// says and passes on the player's answer. When it is unavailable its requests time out; when it is failing
/// they are refused.
class TestSocialNetwork final : public SocialNetwork {
public:
    static constexpr double kTimeoutSeconds = 10;

    struct Sheet {
        enum class Kind { Login, Share, Invitation };

        Kind kind;
        /// The link that is shared, or the invitation's message.
        std::string text;
    };

    /// The login lasts from run to run in `sessionFile`.
    TestSocialNetwork(std::filesystem::path sessionFile, ServiceMode startMode);

    void Init(std::function<void()> done) override;
    [[nodiscard]] bool IsInitialized() const override { return isInitialized_; }
    void ActivateApp() override;
    [[nodiscard]] std::string UserId() const override { return userId_; }
    void LogIn(const Permissions& permissions, Callback callback) override;
    void LogOut() override { SetUser(""); }
    void GraphGet(std::string_view path, Callback callback) override;
    void GraphPost(std::string_view path, const HttpForm& form, const HttpFile& file,
                   Callback callback) override;
    void FeedShare(std::string_view link, Callback callback) override;
    void AppRequest(std::string_view message, AppRequestAction action, Callback callback) override;
    void GetAppLink(Callback callback) override { Answer(std::move(callback), {}); }

    [[nodiscard]] const std::optional<Sheet>& OpenSheet() const { return sheet_; }
    /// With the account to log in as, the friends to invite, or nothing for a share.
    void Accept(const std::vector<std::string>& ids = {});
    void Cancel();

    /// A sheet has opened or closed.
    Event<> sheetChanged;
    ServiceMode mode;

private:
    void Open(Sheet sheet, Callback callback);
    /// Gives the callback that waited for the sheet.
    Callback Close();
    /// Later, and only when the network works, with `reply`.
    void Answer(Callback callback, SocialReply reply) const;
    void SetUser(std::string id);

    std::filesystem::path sessionFile_;
    std::string userId_;
    bool isInitialized_ = false;
    std::optional<Sheet> sheet_;
    Callback waiting_;
};

}  // namespace brevanta
