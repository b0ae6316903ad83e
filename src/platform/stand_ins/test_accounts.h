#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

/// A made-up person, known to the stand-ins for the social network and the game service.
struct TestAccount {
    std::string id;
    std::string name;
    /// The path of a sprite.
    std::string picture;
    /// Only those who have friends can be logged in as.
    std::vector<std::string> friends;
    /// What the others have scored on the leaderboard.
    std::optional<double> score;
};

/// data/test_accounts.json. The run's are `Current<TestAccounts>()`.
struct TestAccounts {
    TestAccounts();

    /// Null when there is none.
    [[nodiscard]] const TestAccount* Find(std::string_view id) const;

    std::vector<TestAccount> all;
};

}  // namespace brevanta
