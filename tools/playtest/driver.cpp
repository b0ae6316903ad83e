/*
 * Advances the game in steps of one sixtieth of a second and feeds it input as events. Each event
 * is followed by one frame, so the game has handled it before the next is pushed. The operations
 * that play end in `ThrowFaults`, which turns what the game recorded as a fault into a
 * `PlayError`.
 */
#include "playtest/driver.h"

#include <cmath>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "core/record/document.h"
#include "core/service_center.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "platform/stand_ins/local_analytics.h"

namespace brevanta::playtest {

using Phase = TouchEvent::Phase;

Driver::Driver(const Launch& launch)
    : game_({.folders = launch.folders, .engine = {.seed = launch.seed, .virtualLaunch = launch.now}}) {
    game_.Start();
    Frame();
    ThrowFaults();
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.05 seconds are 3, and zero or less runs none.
    for (auto left = std::llround(seconds * kFramesPerSecond); left > 0; --left) Frame();
    ThrowFaults();
}

void Driver::Hold(const Target& target, double seconds) {
    const Vec2 point = PointToPress(target);
    Send(TouchEvent{Phase::Down, point});
    // The frame that `Down` ran counts, hence the 1: 1.5 seconds are 90 frames, 89 of them here. A
    // tap, of 0 seconds, goes from `Down` straight to `Up`.
    for (auto left = std::llround(seconds * kFramesPerSecond); left > 1; --left) Frame();
    Send(TouchEvent{Phase::Up, point});
    ThrowFaults();
}

void Driver::Drag(const Target& from, const Target& to) {
    constexpr int kMoves = kFramesPerSecond / 2;
    const Vec2 start = PointToPress(from);
    const Vec2 end = PointOf(to);
    Send(TouchEvent{Phase::Down, start});
    for (int move = 1; move <= kMoves; ++move) {
        // The cast keeps the division from being one of integers, which would stay at the start
        // until the last move. Move 3 of 30 is a tenth of the way.
        Send(TouchEvent{Phase::Move, glm::mix(start, end, static_cast<float>(move) / kMoves)});
    }
    Send(TouchEvent{Phase::Up, end});
    ThrowFaults();
}

void Driver::Key(brevanta::Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
    ThrowFaults();
}

void Driver::Type(std::string_view text) {
    Send(TextEvent{std::string(text)});
    ThrowFaults();
}

void Driver::Away(double seconds) {
    game_.GetEngine().SetFocus(false);
    Current<Clock>().ShiftCalendar(seconds);
    game_.GetEngine().SetFocus(true);
    Frame();
    ThrowFaults();
}

ScreenContent Driver::Screen() {
    ScreenContent content = ReadScreen();
    ThrowFaults();
    return content;
}

std::string Driver::Record() const {
    if (!ServiceCenter::Instance()) throw PlayError("There is no player record yet");
    return ToDocument(Player());
}

std::vector<std::string> Driver::Events() {
    return Current<SentEvents>().Take();
}

Population Driver::Stats() {
    return {Current<World>().ObjectCount(), Current<Tweens>().Count(), Current<Scheduler>().Count()};
}

int Driver::Shot(const std::filesystem::path& file) {
    Renderer& renderer = Current<Renderer>();
    const std::string png = renderer.Capture().ToPng();
    // The flush belongs to the test, as a full disk may show only when the buffer is written out.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw PlayError(fmt::format("{} cannot be written", file.string()));
    }
    ThrowFaults();
    return renderer.DrawCalls();
}

void Driver::Quit() {
    // Set before the engine quits, so a second call does nothing, even when the first has thrown.
    if (std::exchange(hasQuit_, true)) return;
    game_.GetEngine().Quit();
    ThrowFaults();
}

void Driver::Frame() {
    if (hasQuit_) throw PlayError("The game has quit");
    const auto step = [this] { game_.GetEngine().Step(1.0 / kFramesPerSecond); };
    runFrame_ ? runFrame_(step) : step();
}

void Driver::Send(InputEvent event) {
    Current<Input>().Push(std::move(event));
    Frame();
}

void Driver::ThrowFaults() {
    const std::vector<std::string> faults = Current<Faults>().Take();
    if (!faults.empty()) throw PlayError(faults.front());
}

}  // namespace brevanta::playtest
