/*
 * Runs the load as a routine that wakes in each frame to update the bar and decide whether the new
 * scene may appear.
 */
#include "ui/game_loading.h"

#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"

namespace brevanta {

void GameLoading::OnStart() {
    progressBar->smooth = false;
    progressBar->SetBarValue(0, 1);
    StartRoutine(Load());
}

Routine GameLoading::Load() {
    co_yield Seconds{1};
    const std::shared_ptr<SceneLoad> load = Current<Scenes>().LoadInBackground(scene::kFactory);
    // Taken after the pause of one second, which therefore comes on top of `minLoad`.
    const double began = Current<Clock>().RealTime();
    while (!load->isDone) {
        progressBar->SetBarValue(load->progress, 1);
        const double waited = Current<Clock>().RealTime() - began;
        // Both conditions must hold: a load that is ready after 2 s still waits until 5.
        load->allowActivation = load->progress >= SceneLoad::kReady && waited + Clock::kTolerance >= minLoad;
        co_yield NextFrame{};
    }
    progressBar->SetBarValue(1, 1);
}

}  // namespace brevanta
