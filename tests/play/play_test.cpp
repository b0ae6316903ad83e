/*
 * Starts, stops and restarts the game for the play tests, and turns its faults into test failures.
 * Every stop goes through `Quit`, from the destructor too, and calling it without a running game
 * does nothing.
 */
#include "play/play_test.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace brevanta {

PlayTest::~PlayTest() {
    EXPECT_NO_THROW(Quit());
}

void PlayTest::StartFrom(std::string_view save) {
    WriteFile(saveFile, save);
    Start();
}

void PlayTest::Quit() {
    if (!game) return;
    // Read before the game goes, so that a relaunch continues from this moment.
    launch.now = Current<Clock>().Now();
    game->Quit();
    Current<World>().Clear();
    // Taken after the world is cleared, so that faults raised during the teardown count as well.
    for (const std::string& fault : Current<Faults>().Take()) ADD_FAILURE() << fault;
    game.reset();
}

void PlayTest::Restart(double secondsLater) {
    Quit();
    launch.now = launch.now.AddSeconds(secondsLater);
    Start();
}

void PlayTest::WaitForScene(std::string_view scene) {
    constexpr int kMostFrames = 60 * playtest::Driver::kFramesPerSecond;
    for (int frame = 0; Current<Scenes>().ActiveName() != scene; ++frame) {
        // Gives up after 60 seconds of game time.
        if (frame == kMostFrames) throw playtest::PlayError(fmt::format("The scene {} did not come", scene));
        game->Wait(1.0 / playtest::Driver::kFramesPerSecond);
    }
}

bool PlayTest::Shows(std::string_view text) {
    return std::ranges::any_of(game->Screen().texts,
                               [text](const auto& shown) { return shown.text.find(text) != text.npos; });
}

}  // namespace brevanta
