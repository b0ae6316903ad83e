#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "playtest/driver.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace brevanta {

inline constexpr double kHour = 3600;

/// The real game, in folders of its own, played through a driver: `Start(); game->Tap("settingButton");`.
/// A fault in the game, or a target that a player could not reach, fails the test.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override;

    /// Launches the game, on whatever the folders hold.
    void Start() { game.emplace(launch); }
    /// The same with this text as the save file.
    void StartFrom(std::string_view save);
    /// Quits, and returns when all has been written.
    void Quit();
    /// Quits, and launches again when the calendar has moved on by so much.
    void Restart(double secondsLater = 0);

    /// Plays until the scene is there; throws when it does not come.
    void WaitForScene(std::string_view scene);
    /// Whether any visible text holds this.
    [[nodiscard]] bool Shows(std::string_view text);

    CapturedLog log;
    const TemporaryFolder temporary;
    playtest::Launch launch{.folders = {temporary.Path() / "data", temporary.Path() / "services"}};
    const std::filesystem::path saveFile = launch.folders.data / "DataGame" / "PlayerData.json";
    std::optional<playtest::Driver> game;
};

}  // namespace brevanta
