/*
 * Runs the tutorial's signs on one machine: a short collect hint, a result effect and a pulsing
 * upgrade arrow with its glow. The pulse is only requested by a flag that is set after a delay;
 * `OnUpdate` then starts it and keeps the glow in step until the house level or a call to
 * `EndUpgradeHint` ends it.
 */
#include "factory/machines/machine_hints.h"

#include <array>

#include "core/service_center.h"
#include "engine/anim/tween.h"
#include "factory/machines/factory_machine.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

constexpr float kCollectHintSeconds = 1;
constexpr float kUpgradeHintDelay = 10;
constexpr float kPulseScale = 1.8f, kPulseSeconds = 0.5f;
constexpr const char* kPulseId = "TutorialUpgradeScale";
/// A player at this house level knows how to upgrade.
constexpr int kPulseEndLevel = 4;

constexpr std::array kCheckEvents{TUTORIALTRACKINGEVENTS::Tutorial1_8, TUTORIALTRACKINGEVENTS::Tutorial1_9,
                                  TUTORIALTRACKINGEVENTS::Tutorial1_10};

}  // namespace

MachineHints::MachineHints(FactoryMachine& machine) : machine_(machine) {}

void MachineHints::TutorialShowCollectHint() {
    tutorialHint->SetActive(true);
    Tween::Sequence(*this).AppendInterval(kCollectHintSeconds).OnStop([this] {
        tutorialHint->SetActive(false);
    });
}

void MachineHints::TutorialShowUpgradeHint() {
    Tween::Sequence(*this).AppendInterval(kUpgradeHintDelay).AppendCallback([this] {
        tutorialUpgradeHint = true;
    });
}

void MachineHints::TutorialShowResultFx() {
    if (tutorialResultFx) tutorialResultFx->SetActive(true);
}

void MachineHints::TutorialCheckCollectValue(double value) {
    const Handle<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && machine_->Store() >= value) tutorial->IsUntilCheckPass = true;
    // The first three calls send one event each, in the array's order, whether or not the store
    // has reached `value`; later calls send none.
    if (tutorialCollectTapCount < std::ssize(kCheckEvents)) {
        ServiceCenter::Instance()->AnalyticTracking(kCheckEvents[tutorialCollectTapCount++]);
    }
}

void MachineHints::OnUpdate() {
    if (!tutorialUpgradeHint) return;
    // An empty `upgradeArrow` means that the pulse has not started, so the endless tween is
    // created once per hint and not on every frame.
    if (!upgradeArrow) {
        upgradeArrow = machine_->purchase->upgradeAvailableImage;
        Tween::Scale(*upgradeArrow, kPulseScale, kPulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless, Loop::BackAndForth)
            .SetId(kPulseId);
    }
    // The arrow is hidden whenever the gold falls short of the next upgrade, and the glow has to
    // vanish with it.
    upgradeGlow->SetActive(upgradeArrow->IsActiveInHierarchy());
    if (Player().houseValue.level >= kPulseEndLevel) EndUpgradeHint();
}

void MachineHints::EndUpgradeHint() {
    // Opening the upgrade popup calls this every time, so without a running hint it must leave the
    // arrow alone.
    if (!std::exchange(tutorialUpgradeHint, false)) return;
    Current<Tweens>().Stop(kPulseId);
    // The pulse can be stopped at any size up to 1.8, so the arrow is put back to its normal
    // scale.
    machine_->purchase->upgradeAvailableImage->SetScale(1);
    upgradeArrow = nullptr;
    upgradeGlow->SetActive(false);
}

}  // namespace brevanta
