#pragma once

#include <string>
#include <utility>

namespace brevanta {

/// Where the game's own service is, which keeps the leaderboards and the players' profiles.
class GameService {
public:
    explicit GameService(std::string domain = "") : domain_(std::move(domain)) {}
    virtual ~GameService() = default;

    /// Scheme, host and port, without a closing slash. Ask only when there is a request to send.
    [[nodiscard]] virtual std::string Domain() { return domain_; }

private:
    std::string domain_;
};

}  // namespace brevanta
