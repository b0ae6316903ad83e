/*
 * Sends requests to the game service and hands the answers to callbacks as KivClientResponse. A
 * request method builds the address and perhaps a form or file, and gives Send a reader that
 * converts the reply's data. Send starts a routine that polls for the reply once a frame, sorts
 * out failures and lets ReadBody parse the JSON. Failed requests reach the callback through Fail,
 * but a reply that cannot be parsed is only logged.
 */
#include "online/game_service/kiv_game_client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "online/plain_text.h"
#include "online/reply_json.h"
#include "platform/game_service.h"
#include "platform/http_client.h"
#include "platform/web_address.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

using reply_json::Json;
using String = KivGameClient::String;

constexpr int kOk = 200, kCreated = 201;

std::string Domain() {
    return Current<GameService>().Domain();
}

std::string BoardQuery(String leaderboardid, String location = "", bool friendsOnly = false,
                       KivGameClient::Order order = KivGameClient::Order::LARGER, int limit = 0) {
    // Parameters at their defaults are left out. Board "top" with order SMALLER and limit 10 gives
    // "?leaderboardid=top&order=smaller&limit=10".
    std::string query = "?leaderboardid=" + PercentEncoded(leaderboardid);
    if (!location.empty()) query += "&location=" + PercentEncoded(location);
    if (friendsOnly) query += "&friend=1";
    if (order == KivGameClient::Order::SMALLER) query += "&order=smaller";
    if (limit > 0) query += fmt::format("&limit={}", limit);
    return query;
}

HttpRequest Registration(String path, String fbid, String username) {
    return {Domain() + path, HttpForm{{"userid", fbid}, {"username", username}}};
}

HttpFile Screenshot(String contents, String filename) {
    return {"screenshot", filename, contents};
}

KivClientResponse::RawJson Unconverted(const Json& value) {
    // The value is copied, since the parsed reply it belongs to ends with ReadBody.
    return std::make_shared<const Json>(value);
}

// The handler covers the whole body, so malformed JSON, a missing "message" or "data" and an
// exception from the reader all end as no response.
std::optional<KivClientResponse> ReadBody(String body, const auto& read) try {
    const Json reply = reply_json::ParseObject(body);
    KivClientResponse response;
    const std::string message = reply_json::TextOf(reply.at("message"));
    // The presence of the key decides, whatever its value. "message" is needed either way, "data"
    // only on success.
    if (reply.contains("error")) {
        if (reply.contains("stack")) response.stack = reply_json::TextOf(reply["stack"]);
        return response.Error(message);
    }
    // Without a reader, as in the registrations, "data" may be missing.
    if (read) response.data = read(reply.at("data"));
    return response.Complete(message);
} catch (const std::exception& error) {
    Log::Error("The game service's reply makes no sense: {}", error.what());
    return std::nullopt;
}

void Fail(const KivGameClient::Callback& callback, std::string message) {
    if (callback) callback(KivClientResponse{}.Error(std::move(message)));
}

}  // namespace

void KivGameClient::RegisterUserByGameID(String fbid, String username, Callback callback) {
    Send(Registration("/api/register/" + PercentEncoded(gameid), fbid, username), {}, callback);
}

void KivGameClient::RegisterUser(String fbid, String username, Callback callback) {
    Send(Registration("/api/register/prefix/" + PercentEncoded(prefix), fbid, username), {}, callback);
}

void KivGameClient::GetUserData(String userid, Callback callback) {
    Send({Address("get", "userdata", userid)}, KivUserData::Read, callback);
}

void KivGameClient::UpdateUserData(String userid, String username, const std::vector<std::string>& friends,
                                   String userdata, Callback callback) {
    HttpForm form;
    // An empty argument leaves its field out of the form instead of sending it blank. Friends "a"
    // and "b" go out as "a,b".
    if (!username.empty()) form.emplace_back("username", username);
    if (!friends.empty()) form.emplace_back("friends", fmt::format("{}", fmt::join(friends, ",")));
    if (!userdata.empty()) form.emplace_back("data", userdata);
    // Here the callback runs inside this call and not in a later frame.
    if (form.empty()) return Fail(callback, "Nothing to update!");
    Send({Address("update", "user", userid), form}, KivUserData::Read, callback, Judged::ByStatusLine);
}

void KivGameClient::PostScore(String userid, String leaderboardid, double score, String location,
                              bool lastestValueMode, Callback callback) {
    // Unlike in the queries, an empty location is sent along.
    HttpForm form{{"leaderboardid", leaderboardid}, {"score", FormatDecimal(score)}, {"location", location}};
    if (lastestValueMode) form.emplace_back("lastvalue", "1");
    Send({Address("update", "addscore", userid), form}, KivUserScore::ReadHighScore, callback);
}

void KivGameClient::GetScore(String userid, String leaderboardid, Callback callback) {
    Send({Address("get", "leaderboardscore", userid) + BoardQuery(leaderboardid)}, KivUserScore::ReadScore,
         callback);
}

void KivGameClient::GetRank(String userid, String leaderboardid, String location, bool friendsOnly,
                            Order order, int limit, Callback callback) {
    const std::string query = BoardQuery(leaderboardid, location, friendsOnly, order, limit);
    Send({Address("get", "leaderboardrank", userid) + query}, KivUserScore::ReadRank, callback);
}

void KivGameClient::GetLeaderboard(String userid, String leaderboardid, String location, bool friendsOnly,
                                   Order order, int limit, Callback callback) {
    const std::string query = BoardQuery(leaderboardid, location, friendsOnly, order, limit);
    Send({Address("get", "leaderboard", userid) + query}, KivLeaderboardData::Read, callback);
}

void KivGameClient::AddUserProfile(String userid, String contents, String filename, Callback callback) {
    Send({.address = Address("update", "addprofile", userid), .file = Screenshot(contents, filename)},
         KivProfileData::Read, callback);
}

void KivGameClient::GetUserProfile(String userid, String otherUserid, Callback callback) {
    // The other user becomes one more path segment: user 7 looking at user 9 ends in
    // "/profile/7/9", and without another user in "/profile/7".
    const std::string other = otherUserid.empty() ? "" : "/" + PercentEncoded(otherUserid);
    Send({Address("update", "profile", userid) + other}, KivProfileData::Read, callback);
}

void KivGameClient::ReplaceUserProfile(String userid, String linkToReplaceItem, String contents,
                                       String filename, Callback callback) {
    Send({.address = Address("update", "replaceprofile", userid),
          .form = HttpForm{{"link", linkToReplaceItem}},
          .file = Screenshot(contents, filename)},
         KivProfileData::Read, callback);
}

void KivGameClient::RemoveUserProfile(String userid, String linkToRemoveItem, Callback callback) {
    Send({Address("update", "removeprofile", userid), HttpForm{{"link", linkToRemoveItem}}},
         KivProfileData::Read, callback);
}

void KivGameClient::LikeUserProfile(String userid, String otherUserid, String linkToLikeItem,
                                    Callback callback) {
    const HttpForm form{{"link", linkToLikeItem}, {"otherUserid", otherUserid}};
    // This reply has no type of its own, so the callback gets its data as raw JSON.
    Send({Address("update", "likeprofile", userid), form}, Unconverted, callback);
}

void KivGameClient::GetUserLikedProfile(String userid, String linkToItem, Callback callback) {
    Send({Address("get", "profileliked", userid), HttpForm{{"link", linkToItem}}}, KivProfileLikedData::Read,
         callback);
}

int KivGameClient::getResponseCode(const HttpReply& reply) {
    if (reply.headers.contains("STATUS")) return parseResponseCode(reply.headers.at("STATUS"));
    Log::Error("{}", reply.headers.empty() ? "no response headers." : "response headers has no STATUS.");
    // Zero stands for a status that could not be read. It is neither 200 nor 201, so Await fails
    // the request with "Error: 0".
    return 0;
}

int KivGameClient::parseResponseCode(String statusLine) {
    // "HTTP/1.1 200 OK" gives three parts, and the second is the code. A longer reason such as
    // "Not Found" only adds parts, but a line without a reason has two and is refused.
    const std::vector<std::string> parts = SplitAt(statusLine, ' ');
    if (parts.size() < 3) {
        Log::Error("invalid response status: {}", statusLine);
        return 0;
    }
    const std::optional<int> code = ParseInteger(parts[1]);
    if (!code) Log::Error("invalid response code: {}", parts[1]);
    return code.value_or(0);
}

std::string KivGameClient::Address(std::string_view kind, std::string_view operation, String userid) const {
    // For "get", "userdata", user 42 and prefix "p", the path after the domain is
    // "/api/get/p/userdata/42". The encoding keeps a slash in an id from adding a segment.
    return fmt::format("{}/api/{}/{}/{}/{}", Domain(), kind, PercentEncoded(prefix), operation,
                       PercentEncoded(userid));
}

void KivGameClient::Send(HttpRequest request, Reader read, Callback callback, Judged judged) {
    auto reply = Current<HttpClient>().Send(std::move(request));
    StartRoutine(Await(std::move(reply), std::move(read), std::move(callback), judged));
}

// The parameters are taken by value because the routine lives on after Send has returned;
// references to them would dangle by the next frame.
Routine KivGameClient::Await(std::shared_ptr<const HttpReply> reply, Reader read, Callback callback,
                             Judged judged) {
    while (!reply->isDone) co_yield NextFrame{};

    // Judged by the status line, only 200 and 201 count as answered, and the code comes from the
    // STATUS header. Otherwise an empty error text is enough, whatever the status.
    const int status = judged == Judged::ByStatusLine ? getResponseCode(*reply) : reply->status;
    const bool isAnswered =
        judged == Judged::ByStatusLine ? status == kOk || status == kCreated : reply->error.empty();
    if (!isAnswered) co_return Fail(callback, fmt::format("Error: {}", status));
    // An answer without a body is failed here, before the parser would reject it without telling
    // the callback.
    if (reply->body.empty()) co_return Fail(callback, "Failed to connect to server");

    Log::Info("{}", reply->body);
    // With no callback the body has been logged and is not parsed.
    if (!callback) co_return;
    // When the body makes no sense the callback is not run at all, so a caller must not count on
    // being called once for each request.
    if (const auto response = ReadBody(reply->body, read)) callback(*response);
}

}  // namespace brevanta
