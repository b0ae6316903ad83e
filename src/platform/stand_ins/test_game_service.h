#pragma once

#include <filesystem>
#include <memory>

#include "platform/game_service.h"
#include "platform/stand_ins/service_mode.h"

namespace brevanta {

/// The game service as a small HTTP server of our own, on loopback only, in a process of its own: the program
/// brevanta-game-service beside the game's. It starts when its address is first asked for, and ends with
/// this. When it is unavailable it does not start; when it is failing it answers with status 503.
class TestGameService final : public GameService {
public:
    TestGameService(std::filesystem::path file, ServiceMode mode);
    ~TestGameService() override;

    /// Empty, which no request can reach, when there is no server.
    [[nodiscard]] std::string Domain() override;

private:
    class Server;

    std::filesystem::path file_;
    ServiceMode mode_;
    std::unique_ptr<Server> server_;
};

}  // namespace brevanta
