#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/single_instance.h"
#include "online/game_service/records.h"

namespace brevanta {

struct HttpReply;
struct HttpRequest;

/// The client of the game's own service: players, leaderboards, and screenshots that can be liked. Each
/// operation sends one request and returns. Its callback, which may be empty, comes in a later frame, unless
/// the reply makes no sense: that is only logged.
class KivGameClient : public SingleInstance<KivGameClient, Lifespan::Run> {
public:
    enum class Order { LARGER, SMALLER };
    using Callback = std::function<void(const KivClientResponse&)>;
    using String = const std::string&;

    void SetPrefix(std::string pre) { prefix = std::move(pre); }
    void SetGameId(std::string id) { gameid = std::move(id); }

    void RegisterUserByGameID(String fbid, String username, Callback callback);
    void RegisterUser(String fbid, String username, Callback callback);
    void GetUserData(String userid, Callback callback);
    /// What is empty stays as it is. With nothing to send, the callback gets an error at once.
    void UpdateUserData(String userid, String username, const std::vector<std::string>& friends,
                        String userdata, Callback callback);

    /// With `lastestValueMode` the score replaces a higher one too.
    void PostScore(String userid, String leaderboardid, double score, String location, bool lastestValueMode,
                   Callback callback);
    void GetScore(String userid, String leaderboardid, Callback callback);
    // An empty location and a limit of 0 leave the board whole.
    void GetRank(String userid, String leaderboardid, String location, bool friendsOnly, Order order,
                 int limit, Callback callback);
    void GetLeaderboard(String userid, String leaderboardid, String location, bool friendsOnly, Order order,
                        int limit, Callback callback);

    void AddUserProfile(String userid, String contents, String filename, Callback callback);
    /// The user's own when `otherUserid` is empty.
    void GetUserProfile(String userid, String otherUserid, Callback callback);
    void ReplaceUserProfile(String userid, String linkToReplaceItem, String contents, String filename,
                            Callback callback);
    void RemoveUserProfile(String userid, String linkToRemoveItem, Callback callback);
    void LikeUserProfile(String userid, String otherUserid, String linkToLikeItem, Callback callback);
    void GetUserLikedProfile(String userid, String linkToItem, Callback callback);

    // The code in a status line; 0, with an error in the log, when there is none.
    [[nodiscard]] static int getResponseCode(const HttpReply& reply);
    [[nodiscard]] static int parseResponseCode(String statusLine);

private:
    /// Makes the result of a reply's "data". Empty for an operation that has none.
    using Reader = std::function<KivClientResponse::Data(const nlohmann::json&)>;
    /// What counts as an answer: any status below 400, or only 200 and 201 in the status line.
    enum class Judged { ByError, ByStatusLine };

    [[nodiscard]] std::string Address(std::string_view kind, std::string_view operation, String userid) const;
    void Send(HttpRequest request, Reader read, Callback callback, Judged judged = Judged::ByError);
    static Routine Await(std::shared_ptr<const HttpReply> reply, Reader read, Callback callback,
                         Judged judged);

    std::string gameid = "1";
    std::string prefix = "QT";
};

}  // namespace brevanta
