/*
 * Turns the "data" of a service reply into plain records and fills in the outcome that carries
 * them. Required keys are read with `at`, which throws when one is missing. Optional keys are
 * tested with `contains` first, because `[]` on a constant value must not be given an absent key.
 * Lists apply one reader to each entry, so a single bad entry makes the whole read throw.
 */
#include "online/game_service/records.h"

#include <nlohmann/json.hpp>

#include "online/reply_json.h"

namespace brevanta {
namespace {

using namespace reply_json;

template <class Read>
auto ListOf(const Json& value, Read read) {
    std::vector<decltype(read(value))> list;
    for (const Json& entry : AsArray(value)) list.push_back(read(entry));
    return list;
}

// The rank stays 0 here. KivLeaderboardData::Read sets it afterwards, because listed entries and
// the "me" item get theirs in different ways.
KivLeaderboardItem ReadBoardItem(const Json& value) {
    KivLeaderboardItem item;
    item.leaderboardid = TextOf(value.at("leaderboardid"));
    item.location = TextOf(value.at("location"));
    item.score = DoubleOf(value.at("point"));
    item.userid = TextOf(value.at("userid"));
    item.username = TextOf(value.at("username"));
    return item;
}

KivProfileItem ReadProfileItem(const Json& value) {
    KivProfileItem item;
    item.link = TextOf(value.at("link"));
    if (value.contains("liked")) {
        item.liked = ListOf(value["liked"], TextOf);
        // Without a total the names are counted: three in "liked" and no "totalLiked" give 3.
        item.totalLiked =
            value.contains("totalLiked") ? IntOf(value["totalLiked"]) : static_cast<int>(item.liked.size());
    }
    if (value.contains("isLiked")) item.isLiked = value["isLiked"].get<bool>();
    if (value.contains("named")) item.named = TextOf(value["named"]);
    return item;
}

KivProfileLikedItem ReadLikedItem(const Json& value) {
    KivProfileLikedItem item;
    item.userid = TextOf(value.at("userid"));
    item.username = TextOf(value.at("username"));
    return item;
}

}  // namespace

KivUserData KivUserData::Read(const Json& value) {
    KivUserData user;
    user.userid = TextOf(value.at("userid"));
    user.username = TextOf(value.at("username"));
    if (value.contains("friends")) user.friends = ListOf(value["friends"], TextOf);
    if (value.contains("data")) user.data = TextOf(value["data"]);
    return user;
}

KivUserScore KivUserScore::ReadHighScore(const Json& value) {
    return {.highScore = value.at("HighScore").get<bool>()};
}

KivUserScore KivUserScore::ReadScore(const Json& value) {
    return {.score = DoubleOf(value.at("score"))};
}

KivUserScore KivUserScore::ReadRank(const Json& value) {
    return {.rank = IntOf(value.at("rank"))};
}

KivLeaderboardData KivLeaderboardData::Read(const Json& value) {
    KivLeaderboardData board;
    board.count = IntOf(value.at("count"));
    if (value.contains("me")) {
        board.me = ReadBoardItem(value["me"]);
        board.me->rank = IntOf(value["me"].at("rank"));
    }
    if (value.contains("list")) board.items = ListOf(value["list"], ReadBoardItem);
    // Listed entries are ranked by position, the first as 1 and the third as 3, so the order of
    // the reply must be kept up to here.
    for (int rank = 0; KivLeaderboardItem & item : board.items) item.rank = ++rank;
    return board;
}

KivProfileData KivProfileData::Read(const Json& value) {
    KivProfileData profile;
    profile.userid = TextOf(value.at("userid"));
    if (value.contains("totalLiked")) profile.totalLiked = IntOf(value["totalLiked"]);
    profile.items = ListOf(value.at("items"), ReadProfileItem);
    return profile;
}

KivProfileLikedData KivProfileLikedData::Read(const Json& value) {
    // Here the data is itself the list, not an object with a key for it.
    return {ListOf(value, ReadLikedItem)};
}

// Both flags are written, here and in Complete, so a response can be turned from one outcome to
// the other. `data` is left as it was.
KivClientResponse& KivClientResponse::Error(std::string text) {
    message = std::move(text);
    error = true;
    complete = false;
    return *this;
}

KivClientResponse& KivClientResponse::Complete(std::string text) {
    message = std::move(text);
    error = false;
    complete = true;
    return *this;
}

}  // namespace brevanta
