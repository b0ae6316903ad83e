#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace brevanta {

/// Keeps the log of a test, and prints it when the test has failed.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// How many lines hold `text`.
    [[nodiscard]] int Count(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Log::Redirection redirection_;
};

/// A running engine with an empty scene, on a virtual clock of 60 frames a second. A fault fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static inline const DateTime kLaunch = DateTime::From(2026, 3, 2, 10);

    EngineTest();
    ~EngineTest() override;

    // For a test of more than one run.
    void StartEngine(DateTime launch = kLaunch);
    void StopEngine();

    /// As a scene's builder does it: the components come to life when `build` has returned.
    static void Build(const std::function<void()>& build);

    void Frames(int count = 1);
    void Wait(double seconds);

    // The pointer, in screen pixels from the lower left. Each of these runs the frames that it needs.
    void Press(Vec2 position, int finger = 0);
    void MoveTo(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 30);

    CapturedLog log;
    std::optional<Engine> engine;
};

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.001f);

}  // namespace brevanta
