/*
 * Shows what a machine has made and, on a tap, moves it from the machine's store into the player's
 * stock. Production reports each cycle through `ShowNewResult`, and stock changes arrive through
 * the tracking service; both refresh the bubble's number in `UpdateMaterial`. A collect empties
 * the store first, then leaves the sounds and icons to play out.
 */
#include "factory/machines/machine_collector.h"

#include <algorithm>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/authored_tween.h"
#include "engine/base/clock.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "shop/booster_ticker.h"
#include "ui/flying_icon.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr double kLabelGap = 0.25;
constexpr Vec2 kLabelRise{0, 1};
constexpr float kLabelSeconds = 0.5f;

constexpr double kMostIcons = 10, kMostIconsWhenBusy = 5;
constexpr double kStorageSoundDelay = 0.8;
constexpr double kCollectSeconds = 0.3;

}  // namespace

MachineCollector::MachineCollector(FactoryMachine& machine) : machine_(machine) {}

void MachineCollector::OnStart() {
    Tracking().AddTracking(Player().material, *this, &MachineCollector::UpdateMaterial);
    UpdateMaterial();
}

void MachineCollector::UpdateMaterial() {
    // Skips the formatting when nothing has changed. `shownStore_` starts at -1, so an empty store
    // is still written the first time.
    if (shownStore_ == machine_->Store()) return;
    shownStore_ = machine_->Store();
    resultNumberText->SetText(FormatAmount(shownStore_));
}

void MachineCollector::ShowNewResult(double amount) {
    UpdateMaterial();
    newResultTween->Restart();

    const double now = Current<Clock>().RealTime();
    // Labels keep 0.25 seconds of real time apart: results at 0, 0.1, 0.2 and 0.3 show labels at 0
    // and 0.3. A skipped amount is in the bubble's number but is not carried into the next label.
    if (now - lastNewResultTime < kLabelGap) return;
    lastNewResultTime = now;
    const Vec2 start = resultImage->Owner().Position();
    Object& label = CopyIcon(fxNewResult->Owner(), *fxNewResult->Owner().Parent(), start);
    label.Require<Text>().SetText("+" + FormatAmount(amount));
    Tween::Move(label, start + kLabelRise, kLabelSeconds).OnStop([&label] { label.Destroy(); });
}

void MachineCollector::OnResultTapped() {
    if (machine_->Store() != 0 && !bCollecting) CollectResultMyself();
}

Routine MachineCollector::CollectResult() {
    bCollecting = true;
    PlaySound(&SoundManager::collectMaterialSound);
    // The store must be empty before the tracking call below, which makes the bubble redraw from
    // it. Output that arrives from here on waits for the next collect.
    const double amount = std::exchange(machine_->Store(), 0);
    Player().material.materials[machine_->materialID - 1] += amount;
    Tracking().UpdateObject(Player().material);
    collectResultTween->Restart();
    FlyIcons(amount);
    CallAfter(Seconds{kStorageSoundDelay}, [] { PlaySound(&SoundManager::storageSound); });

    co_yield Seconds{kCollectSeconds};
    // Until now `OnResultTapped` has ignored further taps.
    bCollecting = false;
}

void MachineCollector::FlyIcons(double amount) {
    const FactorySceneUI& scene = *FactorySceneUI::Instance();
    const bool isBusy = scene.boosterTicker->IsBoostCraft && machine_->production->tapBooster > 0;
    // An amount of 3 sends three icons and 250 sends ten, or five while automatic taps run. The
    // count may be fractional: 2.5 still gives three, for indices 0, 1 and 2.
    const double count = std::min(amount, isBusy ? kMostIconsWhenBusy : kMostIcons);
    for (int i = 0; i < count; ++i) {
        FlyIcon(CopyIcon(*fxCollect, *scene.effects, resultImage->Owner().Position()),
                scene.topBar->storageText->Owner().Position(),
                {.onLanding = [topBar = scene.topBar] { topBar->PunchStorage(); }});
    }
}

}  // namespace brevanta
