#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/stand_ins/test_accounts.h"

namespace brevanta {

struct GameServiceRequest {
    bool isPost = false;
    /// The steps of the path, decoded.
    std::vector<std::string> path;
    /// From the query and the form. A file's bytes stand under the name of its part.
    std::map<std::string, std::string> fields;
};

struct GameServiceAnswer {
    int status;
    std::string contentType;
    std::string body;
};

/// What the stand-in for the game service does with a request, on its SQLite `file`. The `accounts` are its
/// first players. It serves one game, whatever the prefix, and any thread may call it.
GameServiceAnswer AnswerGameService(const GameServiceRequest& request, const std::filesystem::path& file,
                                    const std::vector<TestAccount>& accounts);

}  // namespace brevanta
