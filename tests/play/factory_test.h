#pragma once

#include <algorithm>
#include <string>

#include "core/record/document.h"
#include "core/scene_names.h"
#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "play/play_test.h"
#include "shop/rewards/visitors.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {

/// The factory of a player who is past the tutorial. Change `save`, then call `Play`.
class FactoryTest : public PlayTest {
protected:
    FactoryTest() {
        save.tutorialStep = 1000;
        save.canGenerateOrder = true;
        // No level-up and no offer comes between.
        save.level = save.offerCount = 1000;
    }

    void Play(PerMaterial<int> levels = {}, double coins = 0) {
        save.machineStorage.level = levels;
        std::ranges::transform(levels, save.machineStorage.unlocked.begin(),
                               [](int level) { return level > 0; });
        save.gold.value = coins;
        StartFrom(ToDocument(save));
        Arrive();
    }
    void Arrive() {
        WaitForScene(scene::kFactory);
        game->Wait(2);
        if (!hasVisitors) Controller().visitors->StopAllRoutines();
    }
    void TapAndWait(const std::string& target, double seconds = 0.5) {
        game->Tap(target);
        game->Wait(seconds);
    }
    /// Exactly once since the last look at the events.
    bool Sent(const std::string& event) { return std::ranges::count(game->Events(), event) == 1; }

    static FactorySceneUI& Controller() { return *FactorySceneUI::Instance(); }
    static bool IsCameraLocked() { return CameraPanning::INSTANCE()->_ISLOCKPANNING; }

    PlayerData save;
    /// The helicopter and the present would get in the way of other taps.
    bool hasVisitors = false;
};

}  // namespace brevanta
