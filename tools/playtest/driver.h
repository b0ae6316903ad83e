#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/input/input.h"
#include "playtest/play_error.h"
#include "playtest/screen.h"
#include "playtest/target.h"

namespace brevanta::playtest {

struct Launch {
    Folders folders;
    std::uint64_t seed = 1;
    DateTime now = DateTime::From(2026, 3, 2, 10);
};

/// What is alive in the game.
struct Population {
    int objects;
    int tweens;
    int routines;
};

/// Plays the real game without a window, on a virtual clock, and only as a player can: by pointer and
/// keyboard. The game stands still between two operations. One that cannot be done, or during which the game
/// has a fault, throws `PlayError`.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const Launch& launch);

    /// From now on `run` runs each frame, by calling the step that it is given, and may time or draw it.
    void WrapFrames(std::function<void(const std::function<void()>& step)> run) {
        runFrame_ = std::move(run);
    }

    void Wait(double seconds);
    void Tap(const Target& target) { Hold(target, 0); }
    void Hold(const Target& target, double seconds);
    /// Over half a second.
    void Drag(const Target& from, const Target& to);
    void Key(brevanta::Key key);
    void Type(std::string_view text);
    /// Loses focus, moves the calendar, back when `seconds` is negative, and regains focus.
    void Away(double seconds);

    [[nodiscard]] ScreenContent Screen();
    /// The live player record, as it would be saved.
    [[nodiscard]] std::string Record() const;
    /// The names sent to event analytics since the last call.
    [[nodiscard]] std::vector<std::string> Events();
    [[nodiscard]] Population Stats();
    /// Draws the frame into a PNG file, and gives the number of draw calls.
    int Shot(const std::filesystem::path& file);

    /// As closing the window does. Pending writes have finished once the driver has been destroyed.
    void Quit();
    [[nodiscard]] bool HasQuit() const { return hasQuit_; }

private:
    void Frame();
    void Send(InputEvent event);
    void ThrowFaults();

    Game game_;
    std::function<void(const std::function<void()>&)> runFrame_;
    bool hasQuit_ = false;
};

}  // namespace brevanta::playtest
