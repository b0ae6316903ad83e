#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What the game service answers. Each `Read` takes the "data" of a reply, and throws a `std::exception` when
// that lacks a required key or holds a value of the wrong kind.

namespace brevanta {

struct KivUserData {
    static KivUserData Read(const nlohmann::json& value);

    std::vector<std::string> friends;
    std::string username;
    std::string userid;
    std::optional<std::string> data;
};

/// Each of the three score operations fills one field.
struct KivUserScore {
    static KivUserScore ReadHighScore(const nlohmann::json& value);
    static KivUserScore ReadScore(const nlohmann::json& value);
    static KivUserScore ReadRank(const nlohmann::json& value);

    bool highScore = false;
    double score = 0;
    int rank = 0;
};

struct KivLeaderboardItem {
    std::string location;
    std::string username;
    std::string userid;
    std::string leaderboardid;
    double score = 0;
    int rank = 0;
};

struct KivLeaderboardData {
    static KivLeaderboardData Read(const nlohmann::json& value);

    int count = 0;
    std::optional<KivLeaderboardItem> me;
    std::vector<KivLeaderboardItem> items;
};

/// An uploaded screenshot and its likes.
struct KivProfileItem {
    std::string link;
    std::vector<std::string> liked;
    std::string named;
    bool isLiked = false;
    int totalLiked = 0;
};

struct KivProfileData {
    static KivProfileData Read(const nlohmann::json& value);

    std::string userid;
    int totalLiked = 0;
    std::vector<KivProfileItem> items;
};

struct KivProfileLikedItem {
    std::string userid;
    std::string username;
};

struct KivProfileLikedData {
    static KivProfileLikedData Read(const nlohmann::json& value);

    std::vector<KivProfileLikedItem> items;
};

/// The outcome of any request: exactly one of `error` and `complete` is set.
struct KivClientResponse {
    using RawJson = std::shared_ptr<const nlohmann::json>;
    using Data = std::variant<std::monostate, KivUserData, KivUserScore, KivLeaderboardData, KivProfileData,
                              KivProfileLikedData, RawJson>;

    KivClientResponse& Error(std::string text);
    KivClientResponse& Complete(std::string text);

    bool error = false;
    bool complete = false;
    std::string message;
    std::string stack;
    Data data;
};

}  // namespace brevanta
