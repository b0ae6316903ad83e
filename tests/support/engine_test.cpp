/*
 * Runs an engine inside a test, frame by frame and with a fixed seed, and collects its log.
 * StartEngine opens an empty scene, Frames steps the engine, and the touch methods push an event
 * and then let frames run so that it is handled. StopEngine turns faults that nobody has taken
 * into test failures.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/base/fault.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace brevanta {

using Phase = TouchEvent::Phase;

CapturedLog::CapturedLog()
    : redirection_([this](Log::Level, std::string_view line) {
          // Lines may come from other threads while Count is reading.
          const std::scoped_lock lock(mutex_);
          lines_.emplace_back(line);
      }) {}

CapturedLog::~CapturedLog() {
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines_) std::cerr << "log: " << line << '\n';
}

int CapturedLog::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        lines_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

EngineTest::EngineTest() {
    StartEngine();
}

EngineTest::~EngineTest() {
    StopEngine();
}

void EngineTest::StartEngine(DateTime launch) {
    engine.emplace(EngineSettings{.seed = 1, .virtualLaunch = launch});
    Current<Scenes>().Define("Empty", {[] {}});
    engine->Start("Empty");
}

void EngineTest::StopEngine() {
    // Does nothing when the engine has already been stopped, so the destructor can call it in any
    // case.
    if (!engine) return;
    // Cleared first, so that faults raised while objects go away are still reported. The engine
    // goes last, because Current needs it until then.
    Current<World>().Clear();
    for (const std::string& fault : Current<Faults>().Take()) ADD_FAILURE() << fault;
    engine.reset();
}

void EngineTest::Build(const std::function<void()>& build) {
    Current<World>().Build(build);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(double seconds) {
    // Rounded and not cut, so that a quotient just below a whole number does not lose a frame.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Press(Vec2 position, int finger) {
    Current<Input>().Push(TouchEvent{Phase::Down, position, finger});
    Frames();
}

void EngineTest::MoveTo(Vec2 position, int finger) {
    Current<Input>().Push(TouchEvent{Phase::Move, position, finger});
    Frames();
}

void EngineTest::Release(Vec2 position, int finger) {
    Current<Input>().Push(TouchEvent{Phase::Up, position, finger});
    Frames();
}

void EngineTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because Press has already touched from; with four frames the moves reach 0.25,
    // 0.5, 0.75 and 1 of the way.
    for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / frames));
    Release(to);
}

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x, expected.y);
}

}  // namespace brevanta
