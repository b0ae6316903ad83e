/*
 * Starts, leaves and restarts the whole game to check the title's length, the save and the
 * repeatability of a run.
 */
#include <nlohmann/json.hpp>

#include "core/service_center.h"
#include "engine/scene/scenes.h"
#include "play/play_test.h"

namespace brevanta {
namespace {

using LaunchTest = PlayTest;

TEST_F(LaunchTest, TheTitleStaysForSixSecondsAndThenTheFactoryAppears) {
    Start();
    game->Wait(5.9);
    EXPECT_TRUE(Shows("Loading..."));
    game->Wait(0.3);
    EXPECT_EQ(Current<Scenes>().ActiveName(), "FactoryScene");
}

TEST_F(LaunchTest, TheGameGoesOnFromItsSaveAndKeepsItAcrossARestart) {
    Start();
    WaitForScene("FactoryScene");
    auto save = nlohmann::json::parse(game->Record());
    save["onscreenTimer"] = 1000;
    Quit();

    StartFrom(save.dump());
    game->Wait(3);
    // The hour between the runs must not count as time on screen: 1000 + 3 seconds played gives
    // 1003.
    Restart(3600);
    EXPECT_NEAR(Player().onscreenTimer, 1003, 0.1);
}

TEST_F(LaunchTest, TheSameSeedAndCommandsGiveTheSameRecord) {
    const auto play = [this](std::uint64_t seed, const char* device) {
        // A folder for each run keeps the second from continuing the first one's save, so the seed
        // alone links them.
        launch = {.folders = {temporary.Path() / device}, .seed = seed};
        Start();
        game->Wait(12);
        game->Away(600);
        const std::string record = game->Record();
        Quit();
        return record;
    };
    const std::string first = play(7, "first");
    EXPECT_EQ(play(7, "second"), first);
}

}  // namespace
}  // namespace brevanta
