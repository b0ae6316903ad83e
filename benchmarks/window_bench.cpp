// The game in its real window, of 1280 x 720, on a display of its own.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/bench/late_game.h"
#include "playtest/screen.h"
#include "support/desktop.h"

namespace brevanta {
namespace {

using namespace std::chrono_literals;
using Timer = std::chrono::steady_clock;

/// The window takes four fifths of it.
constexpr const char* kDesktopSize = "1600x900";

double SecondsSince(Timer::time_point start) {
    return std::chrono::duration<double>(Timer::now() - start).count();
}

double ProcessorSeconds(const Process& process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process.Id(), &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

/// With a sound device that takes the samples and drops them.
Process Launch(const TemporaryFolder& data, Process::Words environment = {}) {
    environment.push_back("SDL_AUDIODRIVER=dummy");
    return Process({BuiltProgram("brevanta"), "--data-dir", data.Path()}, environment);
}

void AwaitFirstFrame(Process& game) {
    const auto hasShown = [&game] { return game.Errors().find("first frame") != std::string::npos; };
    if (!Eventually([&] { return hasShown() || game.HasEnded(); }) || !hasShown()) {
        throw std::runtime_error(game.Errors());
    }
}

void WriteLateGame(const TemporaryFolder& data) {
    const DateTime now = Clock(std::nullopt).Now();
    playtest::WriteLateGame(data.Path(), now);
}

/// For a new player, with and without the driver's cache of compiled shaders. The budget is 600 ms.
void LaunchToFirstFrame(benchmark::State& state) {
    const Desktop desktop(kDesktopSize);
    const std::string cache =
        state.range(0) ? "MESA_SHADER_CACHE_DISABLE=false" : "MESA_SHADER_CACHE_DISABLE=true";
    for (auto _ : state) {
        const TemporaryFolder data;
        const Timer::time_point launch = Timer::now();
        Process game = Launch(data, {cache});
        AwaitFirstFrame(game);
        state.SetIterationTime(SecondsSince(launch));
    }
}
BENCHMARK(LaunchToFirstFrame)
    ->ArgName("cached")
    ->Arg(false)
    ->Arg(true)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

void TurnFor(FrameLoop& loop, Timer::duration duration) {
    for (const auto start = Timer::now(); Timer::now() < start + duration;) loop.Turn();
}

/// Closes the popups that are open, as the player does who came back to look at the factory.
void ClosePopups(FrameLoop& loop) {
    playtest::ClosePopups([&loop](Vec2 fromTopLeft) {
        const Vec2 point = playtest::Flipped(fromTopLeft);
        Current<Input>().Push(TouchEvent{TouchEvent::Phase::Down, point});
        loop.Turn();
        Current<Input>().Push(TouchEvent{TouchEvent::Phase::Up, point});
        TurnFor(loop, 1s);
    });
}

/// The late factory; with `offer`, the offer that greets the returning player is left open over it. The
/// budget is 60 frames a second, and 50 ms for the worst.
void LateFactoryInTheWindow(benchmark::State& state) {
    const Desktop desktop(kDesktopSize);
    const TemporaryFolder data;
    WriteLateGame(data);
    Window window("Brevanta");
    Game game({.folders = {data.Path()}});
    Run::Provide(window.Context());
    game.Start();
    FrameLoop loop(window, game.GetEngine());
    while (Current<Scenes>().ActiveName() != scene::kFactory) loop.Turn();
    TurnFor(loop, 3s);
    if (!state.range(0)) ClosePopups(loop);

    double worst = 0;
    for (auto _ : state) {
        const Timer::time_point start = Timer::now();
        loop.Turn();
        worst = std::max(worst, SecondsSince(start));
    }
    state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    state.counters["worstMs"] = 1000 * worst;
}
BENCHMARK(LateFactoryInTheWindow)
    ->ArgName("offer")
    ->Arg(false)
    ->Arg(true)
    ->UseRealTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

/// The budgets are 1% of a core, and 200 MiB for the whole program since its launch.
void LateFactoryMinimised(benchmark::State& state) {
    const Desktop desktop(kDesktopSize);
    const TemporaryFolder data;
    WriteLateGame(data);
    Process game = Launch(data);
    AwaitFirstFrame(game);
    std::this_thread::sleep_for(10s);
    Process({"xdotool", "search", "--name", "Brevanta", "windowminimize", "--sync"}).Wait();
    std::this_thread::sleep_for(1s);

    const Timer::time_point start = Timer::now();
    const double usedBefore = ProcessorSeconds(game);
    for (auto _ : state) std::this_thread::sleep_for(1s);
    state.counters["percentOfCore"] = 100 * (ProcessorSeconds(game) - usedBefore) / SecondsSince(start);
    state.counters["peakRssMiB"] = playtest::PeakMemory(game.Id());
}
BENCHMARK(LateFactoryMinimised)->UseRealTime()->Iterations(8)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brevanta
