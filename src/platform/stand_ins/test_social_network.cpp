/*
 * Plays a social network with one account logged in and at most one sheet open. Logging in,
 * sharing and inviting open a sheet and keep the callback; `Accept` or `Cancel` closes the sheet
 * and sends that callback its reply. Other requests are answered without a sheet. Replies go
 * through `Answer`, where the mode can replace them with an error, except for a cancellation,
 * which is delivered in any mode.
 */
#include "platform/stand_ins/test_social_network.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"
#include "platform/analytics.h"
#include "platform/local_table.h"
#include "platform/safe_file.h"
#include "platform/stand_ins/later.h"
#include "platform/stand_ins/test_accounts.h"

namespace brevanta {
namespace {

using Json = nlohmann::json;

SocialReply Holding(const Json& json) {
    return {.rawText = json.dump()};
}

SocialReply AnswerAbout(const TestAccount& user, std::string_view path) {
    // The leading slash and the query are dropped, so "/me/picture?width=200" is matched as
    // "me/picture".
    if (path.starts_with('/')) path.remove_prefix(1);
    path = path.substr(0, path.find('?'));
    if (path == "me") return Holding({{"id", user.id}, {"name", user.name}});
    if (path == "me/picture") return {.picture = ReadBakedPixels(*LoadSprite(user.picture)).ToPng()};
    if (path != "me/friends") return {.error = "Unknown path"};
    Json friends = Json::array();
    // Only ids are given, as in {"data": [{"id": "a"}, {"id": "b"}]}.
    for (const std::string& id : user.friends) friends.push_back({{"id", id}});
    return Holding({{"data", friends}});
}

}  // namespace

TestSocialNetwork::TestSocialNetwork(std::filesystem::path sessionFile, ServiceMode startMode)
    : mode(startMode), sessionFile_(std::move(sessionFile)) {
    ReadLocalTable(sessionFile_, [this](const Table& session) { userId_ = session["userId"].String(); });
}

void TestSocialNetwork::Init(std::function<void()> done) {
    isInitialized_ = true;
    CallLater(0, std::move(done));
}

void TestSocialNetwork::ActivateApp() {
    Current<SocialAppEvents>().LogEvent("activate_app");
}

void TestSocialNetwork::LogIn(const Permissions& /*permissions*/, Callback callback) {
    Open({Sheet::Kind::Login, ""}, std::move(callback));
}

void TestSocialNetwork::GraphGet(std::string_view path, Callback callback) {
    // A kept login whose account is no longer in the list finds no user, and is answered as not
    // logged in.
    const TestAccount* user = IsLoggedIn() ? Current<TestAccounts>().Find(userId_) : nullptr;
    Answer(std::move(callback), user ? AnswerAbout(*user, path) : SocialReply{.error = "Not logged in"});
}

void TestSocialNetwork::GraphPost(std::string_view /*path*/, const HttpForm& /*form*/,
                                  const HttpFile& /*file*/, Callback callback) {
    Answer(std::move(callback),
           IsLoggedIn() ? Holding({{"id", "1"}}) : SocialReply{.error = "Not logged in"});
}

void TestSocialNetwork::FeedShare(std::string_view link, Callback callback) {
    Open({Sheet::Kind::Share, std::string(link)}, std::move(callback));
}

void TestSocialNetwork::AppRequest(std::string_view message, AppRequestAction /*action*/, Callback callback) {
    Open({Sheet::Kind::Invitation, std::string(message)}, std::move(callback));
}

void TestSocialNetwork::Accept(const std::vector<std::string>& ids) {
    if (!sheet_) return;
    // Several friends become one text: "7" and "9" give "7,9". For a login, the text is taken
    // whole as the user's id, so exactly one account should be passed.
    const std::string chosen = fmt::format("{}", fmt::join(ids, ","));
    switch (sheet_->kind) {
        case Sheet::Kind::Login:
            // `Close` runs while the new callback is built, so the sheet is gone at once though
            // the reply is late. The user changes only on a good reply, and before the callback,
            // which can thus already read the new `UserId`.
            return Answer(
                [this, chosen, callback = Close()](const SocialReply& reply) {
                    if (reply.IsGood()) SetUser(chosen);
                    callback(reply);
                },
                Holding({{"user_id", chosen}}));
        case Sheet::Kind::Share: return Answer(Close(), Holding({{"post_id", "1"}}));
        case Sheet::Kind::Invitation: return Answer(Close(), Holding({{"request", "1"}, {"to", chosen}}));
    }
}

void TestSocialNetwork::Cancel() {
    // The sheet closes now; only the callback waits.
    if (sheet_) CallLater(0, [callback = Close()] { callback({.cancelled = true}); });
}

void TestSocialNetwork::Open(Sheet sheet, Callback callback) {
    // An open sheet is cancelled first, so its callback still gets an answer and is not
    // overwritten. Listeners then hear `sheetChanged` twice, once for the closing and once for the
    // opening.
    Cancel();
    sheet_ = std::move(sheet);
    waiting_ = std::move(callback);
    sheetChanged.Raise();
}

SocialNetwork::Callback TestSocialNetwork::Close() {
    sheet_.reset();
    sheetChanged.Raise();
    // Leaves `waiting_` empty, so a callback is handed out for one answer only.
    return std::exchange(waiting_, {});
}

void TestSocialNetwork::Answer(Callback callback, SocialReply reply) const {
    // The mode is read when the request is made; changing it later does not affect a reply already
    // on its way.
    if (mode == ServiceMode::Unavailable) reply = {.error = "Timeout: the test network did not answer"};
    if (mode == ServiceMode::Failing) reply = {.error = "The test network is set to fail"};
    CallLater(mode == ServiceMode::Unavailable ? kTimeoutSeconds : kTestLatency,
              [callback = std::move(callback), reply = std::move(reply)] { callback(reply); });
}

void TestSocialNetwork::SetUser(std::string id) {
    // Set before writing: if the file cannot be written, the login still counts for this run.
    // Logging out comes here too, with an empty id.
    userId_ = std::move(id);
    try {
        SafeFile(sessionFile_).Replace(Json{{"userId", userId_}}.dump());
    } catch (const std::system_error& error) {
        Log::Error("The test network's login cannot be kept: {}", error.what());
    }
}

}  // namespace brevanta
