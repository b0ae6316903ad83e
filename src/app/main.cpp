/*
 * Runs the program from the command line to the exit code. Play builds the window, the game and
 * its devices, shows one frame, and only then releases the log and enters the main loop.
 * Exceptions from any of these steps end in main, which prints one line and returns failure.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/speakers.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/gfx/sprite.h"
#include "engine/system/browser.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"

namespace brevanta {
namespace {

/// Holds the log back during the launch, so that a launch that fails says one line and no more.
class LaunchLog {
public:
    void Release() {
        // The redirection must go first: otherwise Write would append to lines_ while this loop
        // walks over it.
        redirection_.reset();
        for (const auto& [level, line] : lines_) Log::Write(level, line);
    }

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
    // Declared after lines_ and therefore destroyed before it, so the callback cannot reach a dead
    // vector. It captures this, so the object must stay where it is.
    std::optional<Log::Redirection> redirection_{
        std::in_place, [this](Log::Level level, std::string_view line) { lines_.emplace_back(level, line); }};
};

void PlayUntilClosed(FrameLoop& loop, Engine& engine) {
    try {
        while (!loop.IsClosed()) loop.Turn();
    } catch (const std::exception&) {
        // A scene that cannot be built ends the game, but must not cost the player's progress.
        engine.Quit();
        throw;
    }
    engine.Quit();
}

void Play(const Folders& folders) {
    LaunchLog launchLog;
    Window window("Brevanta");
    Game game({.folders = folders, .engine = {.seed = std::random_device()()}, .browser = OpenInBrowser});
    Run::Provide(window.Context());
    auto& speakers = static_cast<Speakers&>(Run::Provide<AudioOutput>(std::make_unique<Speakers>()));

    game.Start();
    FrameLoop loop(window, game.GetEngine());
    loop.Turn();
    // Asset errors noted during the first frame fail the launch here, while the log is still held
    // back.
    Current<Faults>().RethrowAssetError();
    launchLog.Release();
    Log::Info("The first frame is on the screen");

    // The icon and the sound wait until after the first frame, so they do not lengthen the launch.
    window.SetIcon(ReadBakedPixels(*LoadSprite("kit/notify_icon_big")));
    speakers.Open();
    PlayUntilClosed(loop, game.GetEngine());
}

}  // namespace
}  // namespace brevanta

int main(int argc, char** argv) try {
    if (const auto folders = brevanta::ReadOptions(argc, argv)) brevanta::Play(*folders);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanta: {}\n", error.what());
    return EXIT_FAILURE;
}
