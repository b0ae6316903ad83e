/*
 * Answers one game service request within one database transaction. AnswerGameService opens the
 * file, seeds the accounts and lets Route pick an operation by method and path. The operation gets
 * a Call, which bundles the database, the request and the user's id, and returns bare JSON that is
 * then wrapped in a reply. A Refusal thrown on the way becomes an error reply, while other
 * exceptions go on to the caller. Both bypass Commit, so a request that fails halfway leaves no
 * trace in the file.
 */
#include "platform/stand_ins/game_service_operations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/stand_ins/database.h"

namespace brevanta {
namespace {

using Json = nlohmann::json;
using Row = Database::Row;

// Runs on each request, hence IF NOT EXISTS. The primary keys allow one score per board and user
// and one like per link and user, and the REPLACE statements below rely on that to overwrite
// instead of adding. An item's link follows from its id: item 7 has '/pictures/7', the path under
// which its picture is served. AUTOINCREMENT keeps a removed item's id from being used again, so
// an old link does not come to show another picture.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, name TEXT, friends TEXT DEFAULT '', data TEXT);
    CREATE TABLE IF NOT EXISTS scores(board TEXT, user TEXT, point REAL, location TEXT, PRIMARY KEY(board, user));
    CREATE TABLE IF NOT EXISTS items(id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT, picture BLOB,
                                     link TEXT GENERATED ALWAYS AS ('/pictures/' || id));
    CREATE TABLE IF NOT EXISTS likes(link TEXT, user TEXT, PRIMARY KEY(link, user));)";

constexpr std::chrono::seconds kPatience{2};
constexpr int kOk = 200, kNotFound = 404;

/// The service understands the request, and says no.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What an operation works on.
struct Call {
    // An absent field and an empty one look the same to the operations.
    [[nodiscard]] std::string Field(const std::string& name) const {
        return request.fields.contains(name) ? request.fields.at(name) : "";
    }
    [[nodiscard]] std::string Required(const std::string& name) const {
        if (Field(name).empty()) throw Refusal(fmt::format("The field {} is missing", name));
        return Field(name);
    }
    // The callers index the columns of the result without a check, which holds because a result
    // without rows is refused here. Their queries look up by key, so there is no second row to
    // lose.
    Row One(std::string_view what, std::string_view sql,
            std::initializer_list<Database::Value> values) const {
        const std::vector<Row> rows = database.Run(sql, values);
        if (rows.empty()) throw Refusal(fmt::format("There is no such {}", what));
        return rows.front();
    }
    // The columns are 0 for the name, 1 for the friends and 2 for the data. Called for its refusal
    // alone, it checks that the user exists.
    Row User() const { return One("user", "SELECT name, friends, data FROM users WHERE id = ?1", {user}); }

    Database& database;
    const GameServiceRequest& request;
    std::string user;
};

// The whole text must be one finite number: "12.5" passes, while "12x", " 12", "inf" and an empty
// text are refused. It also turns the points, which the database hands back as text, into numbers
// for the JSON.
double Number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) throw Refusal("Not a number");
    return number;
}

// The reverse of the join in Seed: "a,b" gives two ids, and an empty list gives none.
std::vector<std::string> Ids(const std::string& list) {
    std::vector<std::string> ids;
    for (const auto id : std::views::split(list, ',')) ids.emplace_back(id.begin(), id.end());
    return ids;
}

// Users.

Json Register(const Call& call) {
    // Registering again only changes the name. A REPLACE would drop the friends and the data along
    // with the old row. The temporary strings behind the string views live until the end of the
    // full expression, and so outlast Run.
    call.database.Run("INSERT INTO users(id, name) VALUES(?1, ?2) ON CONFLICT DO UPDATE SET name = ?2",
                      {call.Required("userid"), call.Field("username")});
    return nullptr;
}

Json UserData(const Call& call) {
    const Row user = call.User();
    Json data{{"userid", call.user}, {"username", user[0]}, {"friends", Ids(user[1])}};
    if (!user[2].empty()) data["data"] = user[2];
    return data;
}

Json UpdateUser(const Call& call) {
    // A field that is empty or was not sent keeps its stored value. For an unknown user the
    // statement matches no row, and the refusal comes from UserData.
    call.database.Run(R"(UPDATE users SET name = iif(?2 = '', name, ?2), friends = iif(?3 = '', friends, ?3),
                                          data = iif(?4 = '', data, ?4) WHERE id = ?1)",
                      {call.user, call.Field("username"), call.Field("friends"), call.Field("data")});
    return UserData(call);
}

// Leaderboards.

Json AddScore(const Call& call) {
    // Called only for its refusal. Leaderboard joins the scores with the users, so the score of an
    // unknown user would be stored but not listed.
    call.User();
    const std::string board = call.Required("leaderboardid");
    const double score = Number(call.Required("score"));
    // True when no stored point equals or exceeds the new one. With 100 stored, 120 is a high
    // score and a second 100 is not; a first score is one too.
    const bool isHighest = call.database
                               .Run("SELECT 1 FROM scores WHERE board = ?1 AND user = ?2 AND point >= ?3",
                                    {board, call.user, score})
                               .empty();
    // With "lastvalue" set, a lower score replaces the stored one as well: 80 after 100 is stored,
    // but still reported as no high score.
    if (isHighest || call.Field("lastvalue") == "1") {
        call.database.Run("REPLACE INTO scores VALUES(?1, ?2, ?3, ?4)",
                          {board, call.user, score, call.Field("location")});
    }
    return {{"HighScore", isHighest}};
}

Json Score(const Call& call) {
    const Row score = call.One("score", "SELECT point FROM scores WHERE board = ?1 AND user = ?2",
                               {call.Required("leaderboardid"), call.user});
    return {{"score", Number(score[0])}};
}

// Reads the whole board and ranks it here instead of limiting the query, because the count and the
// user's own entry must also cover the rows beyond the limit.
Json Leaderboard(const Call& call) {
    const std::string board = call.Required("leaderboardid");
    const bool isFriendsOnly = call.Field("friend") == "1";
    const std::vector<std::string> friends = Ids(isFriendsOnly ? call.User()[1] : "");
    // Without a limit each rank compares as below infinity.
    const double limit = call.Field("limit").empty() ? HUGE_VAL : Number(call.Field("limit"));

    Json data{{"list", Json::array()}};
    int rank = 0;
    // An empty location matches each row. Points run from high to low unless the order is
    // "smaller", and equal points are ordered by user id, so ranks do not change between calls.
    for (const Row& row : call.database.Run(
             R"(SELECT user, name, point, location FROM scores JOIN users ON id = user
                WHERE board = ?1 AND ?2 IN ('', location) ORDER BY iif(?3 = 'smaller', point, -point), user)",
             {board, call.Field("location"), call.Field("order")})) {
        const bool isMe = row[0] == call.user;
        // Skipped before the rank is raised, so ranks count only the user and the friends: behind
        // one friend and three strangers the user is second.
        if (isFriendsOnly && !isMe && std::ranges::count(friends, row[0]) == 0) continue;
        const Json entry{{"leaderboardid", board},
                         {"userid", row[0]},
                         {"username", row[1]},
                         {"point", Number(row[2])},
                         {"location", row[3]}};
        // With a limit of 2 and the user in fifth place of seven, the list has two entries, "me"
        // has rank 5 and the count is 7.
        if (++rank <= limit) data["list"].push_back(entry);
        if (isMe) (data["me"] = entry)["rank"] = rank;
    }
    data["count"] = rank;
    return data;
}

Json Rank(const Call& call) {
    // Going through Leaderboard makes the same friend, location and order fields apply. The limit
    // does not matter, since "me" is set beyond it too.
    const Json board = Leaderboard(call);
    if (!board.contains("me")) throw Refusal("There is no such score");
    return {{"rank", board["me"]["rank"]}};
}

// Profiles.

Json ProfileOf(const Call& call, const std::string& owner) {
    // The items belong to the owner, but "isLiked" tells whether the calling user likes them.
    Json items = Json::array();
    std::size_t totalLiked = 0;
    for (const Row& item : call.database.Run("SELECT link FROM items WHERE user = ?1 ORDER BY id", {owner})) {
        std::vector<std::string> liked;
        for (const Row& like : call.database.Run("SELECT user FROM likes WHERE link = ?1", {item[0]})) {
            liked.push_back(like[0]);
        }
        totalLiked += liked.size();
        items.push_back(
            {{"link", item[0]}, {"liked", liked}, {"isLiked", std::ranges::count(liked, call.user) > 0}});
    }
    return {{"userid", owner}, {"totalLiked", totalLiked}, {"items", items}};
}

/// The request's link, which must name an item of `owner`.
std::string LinkOf(const Call& call, const std::string& owner) {
    // Asking for the owner as well keeps users from changing each other's items, and makes a like
    // name the right owner. A missing link simply matches no item and is refused.
    return call.One("item", "SELECT link FROM items WHERE link = ?1 AND user = ?2",
                    {call.Field("link"), owner})[0];
}

Json Profile(const Call& call) {
    // For /api/update/x/profile/7/9 this is the 9: the items of user 9, with the likes of user 7
    // marked. Without that step users see their own.
    constexpr std::size_t kOtherUser = 5;
    const auto& path = call.request.path;
    return ProfileOf(call, path.size() > kOtherUser ? path[kOtherUser] : call.user);
}

Json AddProfile(const Call& call) {
    call.database.Run("INSERT INTO items(user, picture) VALUES(?1, ?2)",
                      {call.user, call.Required("screenshot")});
    return ProfileOf(call, call.user);
}

Json ReplaceProfile(const Call& call) {
    // The row is updated in place, so the link and its likes remain.
    call.database.Run("UPDATE items SET picture = ?2 WHERE link = ?1",
                      {LinkOf(call, call.user), call.Required("screenshot")});
    return ProfileOf(call, call.user);
}

Json RemoveProfile(const Call& call) {
    const std::string link = LinkOf(call, call.user);
    call.database.Run("DELETE FROM items WHERE link = ?1", {link});
    // No foreign key ties likes to items, so they have to be deleted by hand.
    call.database.Run("DELETE FROM likes WHERE link = ?1", {link});
    return ProfileOf(call, call.user);
}

Json Likers(const Call& call) {
    Json likers = Json::array();
    // The left join keeps likes from users without a row in users, so the number of likers equals
    // the number of likes.
    for (const Row& row :
         call.database.Run("SELECT user, name FROM likes LEFT JOIN users ON id = user WHERE link = ?1",
                           {call.Field("link")})) {
        likers.push_back({{"userid", row[0]}, {"username", row[1]}});
    }
    return likers;
}

Json Like(const Call& call) {
    // Liking twice still leaves one row. The total in the reply is for this one link, whereas
    // ProfileOf adds up all items of the owner.
    call.database.Run("REPLACE INTO likes VALUES(?1, ?2)",
                      {LinkOf(call, call.Field("otherUserid")), call.user});
    return {{"totalLiked", Likers(call).size()}};
}

// Routing.

using Operation = Json (*)(const Call&);
constexpr std::size_t kUserStep = 4;

/// For the paths /api/register/... and /api/<kind>/<prefix>/<name>/<user>. Null when there is none.
Operation Route(const GameServiceRequest& request) {
    static const std::map<std::string_view, Operation> kOperations{
        {"GET get userdata", UserData},
        {"POST update user", UpdateUser},
        {"POST update addscore", AddScore},
        {"GET get leaderboardscore", Score},
        {"GET get leaderboardrank", Rank},
        {"GET get leaderboard", Leaderboard},
        {"POST update addprofile", AddProfile},
        {"GET update profile", Profile},
        {"POST update replaceprofile", ReplaceProfile},
        {"POST update removeprofile", RemoveProfile},
        {"POST update likeprofile", Like},
        {"POST get profileliked", Likers},
    };
    const auto& path = request.path;
    if (path.size() < 3 || path[0] != "api") return nullptr;
    if (path[1] == "register") return request.isPost ? Register : nullptr;
    if (path.size() <= kUserStep) return nullptr;
    // The prefix in path[2] is left out of the key: GET /api/get/x/leaderboard/7 looks up "GET get
    // leaderboard".
    const auto found =
        kOperations.find(fmt::format("{} {} {}", request.isPost ? "POST" : "GET", path[1], path[3]));
    return found == kOperations.end() ? nullptr : found->second;
}

// Runs on each request, so existing rows must win: OR IGNORE keeps later names, friends and scores
// from being reset to the account's first ones.
void Seed(Database& database, const std::vector<TestAccount>& accounts) {
    for (const TestAccount& account : accounts) {
        database.Run("INSERT OR IGNORE INTO users(id, name, friends) VALUES(?1, ?2, ?3)",
                     {account.id, account.name, fmt::format("{}", fmt::join(account.friends, ","))});
        if (!account.score) continue;
        database.Run("INSERT OR IGNORE INTO scores VALUES('Friends', ?1, ?2, 'VN')",
                     {account.id, *account.score});
    }
}

// Text that is not valid UTF-8 gets replacement characters, where the default handler would throw.
GameServiceAnswer Saying(const Json& reply, int status = kOk) {
    return {status, "application/json", reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

GameServiceAnswer AnswerGameService(const GameServiceRequest& request, const std::filesystem::path& file,
                                    const std::vector<TestAccount>& accounts) {
    Database database(file, kSchema, kPatience);
    Seed(database, accounts);

    const Operation operation = Route(request);
    if (!operation) {
        // The path is put together again to match a link, as in "/pictures/7". Returning without a
        // commit drops only what Seed wrote, and the next request seeds again.
        const auto pictures = database.Run("SELECT picture FROM items WHERE link = ?1",
                                           {fmt::format("/{}", fmt::join(request.path, "/"))});
        if (!pictures.empty()) return {kOk, "image/png", pictures[0][0]};
        return Saying({{"error", true}, {"message", "There is no such operation"}}, kNotFound);
    }
    try {
        const Json data =
            operation({database, request, request.path.size() > kUserStep ? request.path[kUserStep] : ""});
        // Only after the operation has returned, so a refusal thrown within it skips the commit.
        database.Commit();
        return Saying({{"message", "OK"}, {"data", data}});
    } catch (const Refusal& refusal) {
        // A refusal keeps status 200, so clients have to look at the "error" member.
        return Saying({{"error", true}, {"message", refusal.what()}});
    }
}

}  // namespace brevanta
