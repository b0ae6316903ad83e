#include "playtest/bench/bench.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include <fmt/core.h>

#include "core/scene_names.h"
#include "core/service_center.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/gfx/gl_context.h"
#include "engine/scene/scenes.h"
#include "engine/system/temporary_folder.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/bench/late_game.h"
#include "playtest/screen.h"

namespace brevanta::playtest {
namespace {

/// Plays, and gives the figures of the frames that count.
using Case = FrameMeter::Figures (*)(Driver& game, FrameMeter& meter, int seconds);

/// Returns when the scene change is over.
void AwaitScene(Driver& game, std::string_view scene, double settlingSeconds) {
    constexpr int kPatience = 60;
    for (int waited = 0; Current<Scenes>().ActiveName() != scene; ++waited) {
        if (waited == kPatience) throw PlayError(fmt::format("The scene {} did not come", scene));
        game.Wait(0.5);
    }
    game.Wait(settlingSeconds);
}

/// Taps the last of the reachable controls whose path holds `part`, if there is one.
bool TapAny(Driver& game, std::string_view part) {
    const auto controls = game.Screen().controls;
    const ScreenContent::Control* found = LastWhosePathHolds(controls, part);
    if (!found) return false;
    game.Tap(found->rect.Center());
    game.Wait(0.7);
    return true;
}

void ClosePopups(Driver& game) {
    playtest::ClosePopups([&game](Vec2 point) {
        game.Tap(point);
        game.Wait(0.7);
    });
}

FrameMeter::Figures WatchFactory(Driver& game, FrameMeter& meter, int seconds) {
    if (std::ssize(Player().randOrderDatas) < kMostPickupOrders) throw PlayError("The queue is not full");
    meter.Take();
    game.Wait(seconds);
    return meter.Take();
}

/// Carries each piece into the room, and then looks at it.
FrameMeter::Figures FurnishRoom(Driver& game, FrameMeter& meter, int seconds) {
    constexpr Vec2 kInTheRoom{810, 500};
    const FactoryOrderData order = Player().factoryOrderDatas.at(0);
    TapAny(game, "/orderInfoAvatar");
    game.Tap("orderInfoShippingButton");
    AwaitScene(game, scene::kRoom, 5);

    meter.Take();
    for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas) {
        game.Drag("UI_" + task.itemRealId, kInTheRoom);
        game.Wait(static_cast<double>(seconds) / kMostTasks);
    }
    return meter.Take();
}

/// Opens and closes all that the factory's first screen leads to, each for the first time.
FrameMeter::Figures TourPopups(Driver& game, FrameMeter& meter, int /*seconds*/) {
    FrameMeter::Figures worst{};
    meter.Take();
    for (const ScreenContent::Control& control : game.Screen().controls) {
        // One machine stands for all.
        const bool isAnotherMachine =
            control.path.starts_with("Grounds/Machine") && !control.path.starts_with("Grounds/Machine1/");
        if (isAnotherMachine || !TapAny(game, control.path)) continue;
        ClosePopups(game);
        const FrameMeter::Figures figures = meter.Take();
        // Frames that are not drawn cost little; only those that are tell what a popup costs.
        if (meter.Draws()) {
            Log::Info("{}: {:.1f} ms at worst, {} draw calls, {:.0f} MiB", control.path, figures.frameWorst,
                      figures.drawCalls, PeakMemory());
        }
        worst = {std::max(worst.updateMean, figures.updateMean), std::max(worst.updateP99, figures.updateP99),
                 std::max(worst.frameMean, figures.frameMean), std::max(worst.frameWorst, figures.frameWorst),
                 std::max(worst.drawCalls, figures.drawCalls)};
    }
    return worst;
}

const std::map<std::string, Case> kCases{
    {"factory-late", WatchFactory}, {"room", FurnishRoom}, {"popups", TourPopups}};

FrameMeter::Figures Play(Case play, Launch launch, int seconds, FrameMeter meter) {
    const TemporaryFolder data;
    launch.folders = {data.Path()};
    WriteLateGame(data.Path(), launch.now);

    Driver game(launch);
    // The real window's framebuffer is no larger than the window.
    Run::Provide(std::make_unique<GlContext>(FrameMeter::kWindowSize));
    game.WrapFrames([&meter](const auto& step) { meter.RunFrame(step); });
    AwaitScene(game, scene::kFactory, 3);
    ClosePopups(game);
    const FrameMeter::Figures figures = play(game, meter, seconds);
    game.Quit();
    return figures;
}

/// Of several plays without the driver, that whose mean update is the lowest. Such a play is over in a
/// fraction of a second, and a machine that shares its processors with others has slow spells as long as
/// that; they only ever add time.
FrameMeter::Figures FastestPlayAlone(Case play, const Launch& launch, int seconds) {
    constexpr int kPlays = 5;
    std::vector<FrameMeter::Figures> plays;
    for (int i = 0; i < kPlays; ++i) plays.push_back(Play(play, launch, seconds, FrameMeter(false)));
    return std::ranges::min(plays, {}, &FrameMeter::Figures::updateMean);
}

}  // namespace

std::vector<std::string> BenchCaseNames() {
    std::vector<std::string> names;
    for (const auto& [name, play] : kCases) names.push_back(name);
    return names;
}

void RunBench(Launch launch, const BenchOptions& options, std::ostream& out) {
    for (const std::string& name : options.cases) {
        // A software driver empties the processor's caches in every frame, so the game is also played without
        // it.
        const FrameMeter::Figures alone = FastestPlayAlone(kCases.at(name), launch, options.seconds);
        ResetPeakMemory();
        const FrameMeter::Figures drawn = Play(kCases.at(name), launch, options.seconds, FrameMeter(true));

        out << fmt::format(R"({{"case":"{}","updateMeanMs":{:.3f},"updateP99Ms":{:.3f},"drawCalls":{},)"
                           R"("peakRssMiB":{:.1f},"drawnUpdateMeanMs":{:.3f},"drawnUpdateP99Ms":{:.3f},)"
                           R"("frameMeanMs":{:.1f},"frameWorstMs":{:.1f}}})",
                           name, alone.updateMean, alone.updateP99, drawn.drawCalls, PeakMemory(),
                           drawn.updateMean, drawn.updateP99, drawn.frameMean, drawn.frameWorst)
            << std::endl;
    }
}

}  // namespace brevanta::playtest
