#include "playtest/monkey.h"
#include "core/record/document.h"
#include "play/play_test.h"
#include "playtest/bench/late_game.h"

namespace brevanta {
namespace {

enum class Save { None, Middle, Late };

struct Run {
    const char* name;
    Save save;
    std::uint64_t seed;
};

/// A short random game from each kind of start; any fault, broken invariant or dead end fails it.
class MonkeyTest : public PlayTest, public testing::WithParamInterface<Run> {
protected:
    static constexpr int kActions = 80;

    void StartWith(Save save) {
        if (save == Save::Late) playtest::WriteLateGame(launch.folders.data, launch.now);
        if (save != Save::Middle) return Start();
        // Past the tutorial and the first move, with half the machines and a delivery done.
        PlayerData player;
        player.tutorialStep = 1000;
        player.canGenerateOrder = true;
        player.level = 12;
        player.prestigeCount = 3;
        player.prestigeX = 2.5;
        player.totalOrderFinish = 14;
        player.gold.value = 4e6;
        player.gem.value = 120;
        player.machineStorage.level = {60, 45, 30, 12, 0, 0, 0, 0};
        player.machineStorage.unlocked = {true, true, true, true, false, false, false, false};
        StartFrom(ToDocument(player));
    }
};

TEST_P(MonkeyTest, PlaysAtRandomWithoutAFault) {
    StartWith(GetParam().save);
    EXPECT_NO_THROW(playtest::RunMonkey(*game, kActions, GetParam().seed));
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyTest,
                         testing::Values(Run{"NewInstall", Save::None, 7}, Run{"MiddleGame", Save::Middle, 8},
                                         Run{"LateGame", Save::Late, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brevanta
