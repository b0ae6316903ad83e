/*
 * Drives a machine's production cycle. On each frame the timer runs down, and once it is spent a
 * new cycle begins and the output goes to the store, the bubble, the achievements and the quests.
 * A tap, the player's or the booster's, only shortens the running cycle; the next check of the
 * timer ends it. Time away is added through separate calls, which take their remainder off the
 * same timer.
 */
#include "factory/machines/machine_production.h"

#include <cmath>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/base/clock.h"
#include "factory/machines/factory_machine.h"
#include "factory/prestige/prestige_popup.h"
#include "shop/achievements.h"
#include "shop/boosters.h"
#include "shop/quests.h"
#include "tutorial/tutorial_hints.h"
#include "ui/power_bars.h"

namespace brevanta {
namespace {

constexpr int kIdleTrack = 0, kWorkTrack = 1;
constexpr float kTapBurstSeconds = 1.2f;

}  // namespace

MachineProduction::MachineProduction(FactoryMachine& machine) : machine_(machine) {}

void MachineProduction::OnStart() {
    if (machine_->skeleton)
        machine_->skeleton->completed.Add(*this, [this](int track) { ReturnToIdle(track); });
    if (machine_->currentLevel > 0) coolDownTimer = machine_->GetCurrentDuration();
    ClearHeat();
}

void MachineProduction::OnUpdate() {
    // Without focus, or before the purchase, the timer stands still and no automatic taps fall.
    if (!IsFocus || machine_->currentLevel < 1) return;
    const float seconds = Current<Clock>().Delta();
    coolDownTimer -= seconds;
    CheckCooldown();

    const float cycle = machine_->GetCurrentDuration();
    // The bar shows the time spent, not the time left: with 2 seconds left of a 5-second cycle it
    // stands at 3 of 5.
    coolDownBar->SetBarValue(cycle - coolDownTimer, cycle);
    TapAutomatically(seconds);
    boosterFx->SetActive(IsBoosterRunning(Player(), BoosterKind::Output));
}

void MachineProduction::CheckCooldown() {
    if (coolDownTimer > 0) return;
    // The timer is set to a full cycle, not extended by one, so a check yields at most one output:
    // at -0.5 with a 2-second cycle, the next one again lasts 2 seconds.
    coolDownTimer = machine_->GetCurrentDuration();
    NewResult();
}

void MachineProduction::NewResult() {
    // While the prestige popup reports movement, the cycle has already restarted but its output is
    // dropped.
    if (PrestigePopup::IsMoving()) return;
    const double output = machine_->GetCurrentRevenue();
    // The store must grow before the collector is told, because the bubble reads its number from
    // there.
    machine_->Store() += output;
    machine_->collector->ShowNewResult(output);
    CountAchievement(ProduceMaterialAchievement(machine_->materialID), output);
    CountQuest(QuestType::CollectMaterial, machine_->materialID, output);
    Tracking().UpdateObject(Player().material);
}

void MachineProduction::TapAutomatically(float seconds) {
    const int tapsPerSecond = AutoTapsPerSecond(Player());
    if (tapsPerSecond <= 0) {
        tapBooster = -1;
        tapTimer = 0;
        return;
    }
    // Four taps per second give an interval of 0.25 seconds. The collector reads a positive value
    // as a sign of automatic taps and sends fewer icons.
    tapBooster = 1.f / static_cast<float>(tapsPerSecond);
    tapTimer -= seconds;
    if (tapTimer > 0) return;
    tapTimer = tapBooster;
    OnTap();
}

void MachineProduction::OnTap() {
    if (machine_->currentLevel == 0) return;
    // The fraction is cut off towards zero as well. With a reduction of 1, 4.7 seconds left become
    // 3, and 0.4 become 0, which ends the cycle at the next check.
    coolDownTimer = std::trunc(coolDownTimer - machine_->Design().tapReduceDefault);
    const Handle<TutorialCollectMaterialHint> hint = TutorialCollectMaterialHint::Instance();
    if (hint && hint->IsEnabled() && machine_->materialID <= 2) {
        ServiceCenter::Instance()->AnalyticTracking(machine_->materialID == 1
                                                        ? TUTORIALTRACKINGEVENTS::Tutorial3_5
                                                        : TUTORIALTRACKINGEVENTS::Tutorial3_6);
    }
    ShowTap();
    onTapped.Raise();
}

void MachineProduction::ShowTap() {
    PlaySound(&SoundManager::machineTapSound);
    if (machine_->skeleton) machine_->skeleton->PlayOnce(kWorkTrack, "working");
    // Each tap gets its own copy of the burst, so quick taps can overlap without cutting one
    // another short.
    Object& burst = fxTap->Owner().Clone(fxTap->Owner().Parent());
    burst.Require<Particles>().Play();
    burst.DestroyAfter(kTapBurstSeconds);
}

void MachineProduction::ReturnToIdle(int track) {
    // Only the end of the working animation matters here. The callback is registered only when
    // there is a skeleton, so none is checked for below.
    if (track != kWorkTrack) return;
    machine_->skeleton->ClearTrack(kWorkTrack);
    machine_->skeleton->PlayLooping(kIdleTrack, "idle");
}

double MachineProduction::GetOfflineResult(float seconds) {
    if (machine_->currentLevel <= 0) return 0;
    // Asking for the result also moves the running timer, so ask once per absence: a second call
    // for the same 90 seconds would take the remainder off again.
    SpendRemainder(seconds);
    return machine_->Rules().ClosedTimeOutput(machine_->currentLevel, seconds);
}

double MachineProduction::GetOfflineResultFull(float seconds) {
    if (machine_->currentLevel <= 0) return 0;
    SpendRemainder(seconds);
    // Unlike `GetOfflineResult`, this passes on the booster's output multiplier.
    return machine_->Rules().ClosedTimeOutputFull(machine_->currentLevel, seconds,
                                                  OutputMultiplier(Player()));
}

void MachineProduction::AddOfflineTime(float seconds) {
    machine_->Store() += GetOfflineResult(seconds);
    ClearHeat();
}

void MachineProduction::AddOfflineTimeFull(float seconds) {
    machine_->Store() += GetOfflineResultFull(seconds);
    ClearHeat();
}

void MachineProduction::SpendRemainder(float seconds) {
    // The timer may drop below zero: a remainder of 3 with 2 seconds left gives -1, and the next
    // check ends that cycle.
    coolDownTimer -= machine_->Rules().ClosedTimeRemainder(machine_->currentLevel, seconds);
}

void MachineProduction::ClearHeat() {
    MachineStorage& storage = Player().machineStorage;
    storage.temperatures[machine_->materialID - 1] = 0;
    storage.tempSmokes[machine_->materialID - 1] = false;
}

}  // namespace brevanta
