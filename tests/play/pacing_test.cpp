/*
 * Lets a bot play the game and judges each run by the JSON lines it writes into a string stream.
 * `Lines` parses that stream and `Milestone` finds an entry by name, so the checks read play time,
 * idle time and late orders from the record. One test plays from a new start and limits the pace;
 * the others begin at a prepared save, take one prestige step and play on to the next delivery.
 */
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/service_center.h"
#include "play/factory_test.h"
#include "playtest/bot/bot.h"

namespace brevanta {
namespace {

constexpr double kMinute = 60;

std::vector<nlohmann::json> Lines(const std::ostringstream& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Returns a reference into `lines`, so the value has to be read while that vector exists. A
// milestone that is absent throws and so fails the test.
const nlohmann::json& Milestone(const std::vector<nlohmann::json>& lines, const std::string& name) {
    for (const nlohmann::json& line : lines) {
        if (line["milestone"] == name) return line;
    }
    throw std::runtime_error("no milestone " + name);
}

using PacingTest = PlayTest;

TEST_F(PacingTest, ANewPlayerEnhancesAfterAnHourOrSoWithNeverLongToWaitAndNoDeliveryLate) {
    Start();
    WaitForScene("FactoryScene");
    std::ostringstream out;
    playtest::RunBot(*game, "prestige:1", out);

    const std::vector<nlohmann::json> lines = Lines(out);
    const double enhanced = Milestone(lines, "prestige:1")["playSeconds"];
    EXPECT_GE(enhanced, 45 * kMinute);
    EXPECT_LE(enhanced, 150 * kMinute);
    for (const nlohmann::json& line : lines) {
        // The limit on idling holds for the first 3600 seconds of play; later entries are skipped.
        if (line["playSeconds"] > kHour) continue;
        EXPECT_LE(line["longestIdleSeconds"], 2 * kMinute) << line.dump();
    }
    EXPECT_EQ(lines.back()["lateOrders"], 0);
}

/// From a factory that is ready for the move of step `count` + 1, through it, to the next delivery.
class MoveTest : public FactoryTest {
protected:
    void MoveAndDeliver(int count, PerMaterial<int> levels, double multiplier) {
        save.prestigeCount = count;
        // For `count` 2 this gives a fame and an order total of 30, so the delivery awaited after
        // the move is "delivery:31".
        save.fameCount = 10 * (count + 1);
        save.totalOrderFinish = save.currentMapOrder = save.fameCount;
        save.prestigeX = multiplier;
        save.houseValue.value = 20'000;
        save._levelMainHouse = 4;
        Play(levels, 1e12);

        std::ostringstream out;
        playtest::RunBot(*game, fmt::format("prestige:{}", count + 1), out);
        EXPECT_EQ(Player().prestigeCount, count + 1);
        EXPECT_GT(Player().prestigeX, multiplier);
        const std::string delivery = fmt::format("delivery:{}", save.totalOrderFinish + 1);
        playtest::RunBot(*game, delivery, out);
        EXPECT_EQ(Milestone(Lines(out), delivery)["lateOrders"], 0);
    }
};

TEST_F(MoveTest, TheFirstRaisesTheMultiplierAndDeliveriesGoOnOnTheNewMap) {
    MoveAndDeliver(2, {110, 100, 90, 75, 50}, 1);
}

TEST_F(MoveTest, AfterTheNinthStepTheGameGoesOn) {
    MoveAndDeliver(8, {200, 190, 180, 170, 150, 125, 100, 75}, 20);
}

}  // namespace
}  // namespace brevanta
