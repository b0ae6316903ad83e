/*
 * Works a real window with xdotool and checks what reaches the game: clicks, wheel steps, keys,
 * size, focus and closing. A command runs as a child process while the test keeps turning the
 * frame loop, so the window can answer it. Each turn adds its input to `clicks`, `wheel` and
 * `typing`, which the tests then wait on or compare.
 */
#include "engine/window/window.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/window/frame_loop.h"
#include "support/desktop.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

/// The real window, on a display and under a window manager of its own, worked by xdotool.
class WindowTest : public EngineTest {
protected:
    static constexpr const char* kTitle = "Window under test";

    void SetUp() override {
        window.emplace(kTitle);
        // Inside a fixture plain `Run` would find the member function of testing::Test, hence the
        // full name.
        brevanta::Run::Provide(window->Context());
        loop.emplace(*window, *engine);
        ASSERT_TRUE(Do("windowactivate --sync %1"));
    }

    void TearDown() override { StopEngine(); }

    /// Runs the game until the condition holds, and notes its input.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        return Eventually([&] {
            loop->Turn();
            const Input& input = Current<Input>();
            if (input.Primary().wentUp) clicks.push_back(input.Primary().position);
            wheel += input.Wheel();
            typing.insert(typing.end(), input.Typing().begin(), input.Typing().end());
            return condition();
        });
    }

    /// Commands of xdotool, in which %1 is the window.
    [[nodiscard]] bool Do(const std::string& commands) {
        return Xdotool(fmt::format("search --sync --name '{}' {}", kTitle, commands));
    }

    [[nodiscard]] bool Xdotool(const std::string& commands) {
        Process xdotool({"sh", "-c", "exec xdotool " + commands});
        // The loop has to turn until the process has ended: a command with --sync waits for the
        // window to react, which it cannot do while the test blocks.
        return Until([&] { return xdotool.HasEnded(); }) && xdotool.Wait() == 0;
    }

    [[nodiscard]] bool Becomes(glm::ivec2 size) {
        return Until([&] { return window->Size() == size; });
    }

    // Declared first and so destroyed last: the display outlives the window and the loop.
    const Desktop desktop{"1280x1024"};
    std::optional<Window> window;
    std::optional<FrameLoop> loop;
    std::vector<Vec2> clicks;
    float wheel = 0;
    std::vector<std::variant<Key, std::string>> typing;
};

TEST_F(WindowTest, AClickInALetterboxedWindowArrivesAtItsPointOfTheScreen) {
    // The picture is 640 x 360, with a bar of 120 above and below.
    ASSERT_TRUE(Do("windowsize %1 640 600"));
    ASSERT_TRUE(Becomes({640, 600}));
    ASSERT_TRUE(Do("mousemove --window %1 300 50 click 1 mousemove --window %1 100 200 click 1"));
    ASSERT_TRUE(Until([&] { return !clicks.empty(); }));
    // The click at y 50 falls on the bar and is dropped. The other lies 200 - 120 = 80 down a
    // picture at a third of the screen's size: 3 * 100 = 300 across, 1080 - 3 * 80 = 840 up from
    // the bottom.
    EXPECT_TRUE(IsNear(clicks.front(), {300, 840}, 3));
}

TEST_F(WindowTest, TheWheelCountsUpwardsAndOnlyTheLeftButtonClicks) {
    // Buttons 4 and 5 are the wheel, up and down.
    ASSERT_TRUE(Do("mousemove --window %1 300 200 click 3 click 5 click 4 click 4 click 4"));
    // The sum runs -1, 0, 1, 2, so it reaches 2 when the last of the wheel clicks has arrived.
    EXPECT_TRUE(Until([&] { return wheel == 2; }));
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(WindowTest, KeysSwitchToFullScreenAndBackOrReachTheGame) {
    const glm::ivec2 firstSize = window->Size();
    ASSERT_TRUE(Xdotool("key F11"));
    ASSERT_TRUE(Becomes({1280, 1024}));
    ASSERT_TRUE(Xdotool("key alt+Return"));
    ASSERT_TRUE(Becomes(firstSize));

    ASSERT_TRUE(Xdotool("key a BackSpace"));
    ASSERT_TRUE(Until([&] { return typing.size() >= 2; }));
    using Typed = decltype(typing)::value_type;
    // Being first in the list also shows that F11 and Alt+Return were not passed on as typing.
    EXPECT_EQ(typing.front(), Typed("a"));
    EXPECT_EQ(typing.back(), Typed(Key::Backspace));
}

TEST_F(WindowTest, AMinimisedGameHasNoFocusAndStandsStill) {
    const Clock& clock = Current<Clock>();
    ASSERT_TRUE(Do("windowminimize --sync %1"));
    std::int64_t frame = 0;
    // Holds once two tries in a row see the same frame number, which stays in `frame` for the
    // comparison after waking.
    ASSERT_TRUE(Until([&] { return std::exchange(frame, clock.Frame()) == clock.Frame(); }));
    EXPECT_FALSE(engine->HasFocus());

    ASSERT_TRUE(Do("windowactivate --sync %1"));
    ASSERT_TRUE(Until([&] { return engine->HasFocus() && clock.Frame() > frame; }));
    ASSERT_TRUE(Xdotool("key alt+F4"));
    EXPECT_TRUE(Until([&] { return loop->IsClosed(); }));
}

}  // namespace
}  // namespace brevanta
