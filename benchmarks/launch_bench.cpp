/*
 * Starts the built program as a separate process and times it from launch until its log reports
 * the first frame. The wall clock is read by hand, because the work happens in another process.
 */
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "support/process.h"

namespace brevanta {
namespace {

/// The real program, for a new player, on the display if there is one. The budget is 600 ms.
void LaunchToFirstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Process::Words environment = {std::getenv("DISPLAY") ? "SDL_VIDEODRIVER=x11"
                                                               : "SDL_VIDEODRIVER=offscreen"};
    for (auto _ : state) {
        // A fresh folder for each launch, so that no iteration finds the save of the one before.
        const TemporaryFolder data;
        const Clock::time_point launch = Clock::now();
        Process game({BuiltProgram("brevanta"), "--data-dir", data.Path()}, environment);
        // Matches the line that main.cpp logs after its first turn; the two wordings must agree.
        const auto hasShown = [&game] { return game.Errors().find("first frame") != std::string::npos; };
        // Waiting for the end as well lets a failed launch stop the wait early.
        if (!Eventually([&] { return hasShown() || game.HasEnded(); }) || !hasShown()) {
            state.SkipWithError(game.Errors().c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - launch).count());
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevanta
