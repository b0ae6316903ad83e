#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stand_ins/service_mode.h"
#include "platform/stand_ins/test_accounts.h"

namespace brevanta {

/// The stand-in for the game service: an HTTP server on loopback only, which answers on threads of its own
/// from its SQLite `file`. When it is failing it answers every request with status 503.
class GameServiceServer {
public:
    GameServiceServer(std::filesystem::path file, ServiceMode mode, std::vector<TestAccount> accounts);
    ~GameServiceServer();

    /// 0 when it could not listen.
    [[nodiscard]] int Port() const { return port_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    int port_ = 0;
};

// How the game hands its test accounts to the server's own program.
[[nodiscard]] std::string AccountsToText(const std::vector<TestAccount>& accounts);
/// Throws a `std::exception` when the text holds no accounts.
[[nodiscard]] std::vector<TestAccount> AccountsFromText(std::string_view text);

}  // namespace brevanta
