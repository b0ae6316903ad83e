/*
 * Checks the ground layer of the engine: dates, number helpers, tables, assets, background tasks
 * and fixed steps. The first tests need nothing but the values they build. Those named Base run
 * inside an engine and reach its services through Current. There, work posted by a task and fixed
 * steps happen only as frames are run.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/table.h"
#include "engine/base/tasks.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest) {
    // A leap day and the smallest fraction, a ten-millionth of a second, are among those that must
    // come back unchanged.
    for (const char* text : {"2026-03-02T10:00:00", "2024-02-29T23:59:59.5", "0001-01-01T00:00:00.0000001"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // The offset is accepted but does not shift the time: it stays at 10 o'clock.
    EXPECT_EQ(DateTime::Parse("2026-03-02T10:00:00.25+01:00"),
              DateTime::From(2026, 3, 2, 10).AddSeconds(0.25));
    for (const char* text :
         {"", "2026-03-02", "2026-02-30T10:00:00", "2026-03-02T24:00:00", "2026-03-02T10:00:00."}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // Ticks are a ten-millionth of a second and count from the first day of year 1.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621355968000000000);
    // Too large a sum stops at the last tick of year 9999 and does not wrap round.
    EXPECT_EQ(DateTime{}.AddSeconds(1e300).ToString(), "9999-12-31T23:59:59.9999999");
}

TEST(Math, ConversionSaturatesAndTheSpringNeverOvershoots) {
    // The fraction is cut off towards zero, too large a value becomes the largest int, and NaN
    // becomes 0.
    EXPECT_EQ(SaturateToInt(-7.9), -7);
    EXPECT_EQ(SaturateToInt(1e300), INT_MAX);
    EXPECT_EQ(SaturateToInt(NAN), 0);

    // At 500 units a second a single step could cover 8.3 of the 10 units, so an undamped spring
    // would shoot past in the second step.
    Vec2 position{0, 0}, velocity{500, 0};
    for (int i = 0; i < 30; ++i) {
        position = SmoothDamp(position, {10, 0}, velocity, 0.1f, 1 / 60.f);
        ASSERT_LE(position.x, 10);
    }
    EXPECT_TRUE(IsNear(position, {10, 0}, 0.01f));
}

TEST(Table, MistakesNameTheFileAndTheKey) {
    const Table table = Table::Parse(R"({"maps": [{"house": [1, 2]}, {"house": [1, "2"]}]})", "maps.json");
    const auto house = [](const Table& map) { return map["house"].Point(); };
    EXPECT_EQ(house(table["maps"].List()[0]), Vec2(1, 2));
    // The function passed in sees one map and knows nothing of its index. The table itself carries
    // the path from the root, so the message can name it in full.
    EXPECT_THAT([&] { (void)table["maps"].ListOf(house); },
                ThrowsMessage<AssetError>("maps.json: maps[1].house[1]: expected a number"));
    EXPECT_THAT([&] { (void)table["rooms"]; },
                ThrowsMessage<AssetError>("maps.json: the key \"rooms\" is missing"));
    EXPECT_THAT([] { Table::Parse("{", "maps.json"); }, ThrowsMessage<AssetError>(HasSubstr("maps.json")));
}

using Base = EngineTest;

TEST_F(Base, AssetPathsCannotLeaveTheFolder) {
    EXPECT_TRUE(Current<Assets>().Has("atlases/kit.json"));
    // Has answers false for such a path, while Read throws.
    EXPECT_FALSE(Current<Assets>().Has("../brevanta/atlases/kit.json"));
    EXPECT_THROW((void)Current<Assets>().Read("/etc/passwd"), AssetError);
}

TEST_F(Base, ALaneKeepsItsOrderAndReportsBackOnTheMainThread) {
    Tasks& tasks = Current<Tasks>();
    std::vector<int> results;
    // The first task fails, and those behind it in the same lane must still run.
    tasks.Start("lane", [] { throw std::runtime_error("disk on fire"); });
    for (const int i : {1, 2, 3}) {
        // The inner action takes i by value because the loop variable is gone when it runs. It
        // adds to the results on the main thread, so they need no lock.
        tasks.Start("lane", [&, i] { tasks.Post([&, i] { results.push_back(i); }); });
    }
    tasks.WaitUntilIdle();
    // The tasks are done, but what they posted waits for the next frame.
    EXPECT_TRUE(results.empty());
    Frames();
    EXPECT_THAT(results, ElementsAre(1, 2, 3));
    EXPECT_THAT(Current<Faults>().Take(), ElementsAre(HasSubstr("disk on fire")));
}

TEST_F(Base, FixedStepsFollowGameTimeAndAStallIsCutShort) {
    struct Counter : Component {
        void OnFixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const Counter& counter = Object::Create("counter").Add<Counter>();
    Wait(1);
    EXPECT_EQ(counter.steps, 50);
    engine->Step(3600);
    // A step of an hour adds only 16 fixed steps of 0.02 seconds, about a third of a second of
    // game time. The clock's date still moves on by the full hour.
    EXPECT_EQ(counter.steps, 66);
    EXPECT_EQ(Current<Clock>().Now().ToString(), "2026-03-02T11:00:01");
}

}  // namespace
}  // namespace brevanta
