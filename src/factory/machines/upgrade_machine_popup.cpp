/*
 * Shows a machine's level, figures, preview and lock, and buys levels for it one at a time.
 * `ShowUpgradeMachinePopup` sets the machine that all other methods rely on, so it has to run
 * first. Each confirmed upgrade calls it again with `firstShow` false, which redraws everything
 * from the new level. `Close` then leaves the follow-up of the whole sitting to
 * `MachinePurchase::LateUpgrade`.
 */
#include "factory/machines/upgrade_machine_popup.h"

#include <cmath>

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "shop/my_money.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"
#include "ui/flying_icon.h"
#include "ui/kit/buttons.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

/// More levels than this in one sitting, and the player is asked for a rating.
constexpr int kLevelsBeforeRating = 20;

void Punch(Object& view) {
    // Stopping comes before the rest scale is read. Otherwise a second punch could take a size in
    // mid-motion for the rest size, and leave the view at it.
    Current<Tweens>().Stop(view);
    Tween::PunchScale(view, {0.5f, 0.5f}, 0.5f, 2, 1).OnStop([&view, rest = view.Scale()] {
        view.SetScale(rest);
    });
}

}  // namespace

void UpgradeMachinePopup::ShowUpgradeMachinePopup(FactoryMachine& machine, bool firstShow) {
    Log::Warning("Current Level Machine -> {}", machine.currentLevel);
    Log::Warning(">>>> Show Upgrade Machine Popup");
    LockPanning();
    currentMachine = machine;
    if (firstShow) {
        PlaySound(&SoundManager::popupSound);
        // Taken only on opening. `IsRateDue` counts the levels gained since then, and a refresh
        // after an upgrade must not restart the count.
        nPrevMachineLevel = machine.currentLevel;
    }
    upgradeMachineConfirmButton->SetInteractable(machine.Rules().CanUpgrade(machine.currentLevel));
    ShowLevel();
    ShowFigures();
    ShowPreview(firstShow);
    ShowLock();
    Owner().SetActive(true);
}

void UpgradeMachinePopup::ShowLevel() {
    const FactoryMachine& machine = *currentMachine;
    const int level = machine.currentLevel;
    const bool isTop = level >= kTopMachineLevel;
    textMaxLevelMachine->SetActive(isTop);
    machineLevelText->Owner().SetActive(!isTop);
    nextMachineLevelText->Owner().SetActive(!isTop);
    upgradeMachineCostText->SetText(isTop ? "MAX" : FormatAmount(machine.GetCurrentUpgradeCost()));
    kit::ShowPriceIcon(*upgradeMachineCostText, !isTop);
    // At the top level there is no next milestone to measure against, so the bar is simply drawn
    // full.
    if (isTop) return machineLevelBar->SetBarValue(1, 0, 1);

    const int next = machine.GetNextSpriteLevel();
    machineLevelText->SetText(fmt::format("Lv. {}", level));
    nextMachineLevelText->SetText(std::to_string(next));
    // The bar runs from the previous milestone to the next: with milestones at 10 and 25, level 12
    // stands 2 of 15 along. Beyond the last milestone `next` is no higher than the level, and the
    // level itself serves as the lower end, which keeps the start from lying behind the end.
    machineLevelBar->SetBarValue(level, level < next ? machine.GetPrevSpriteLevel() : level, next);
}

void UpgradeMachinePopup::ShowFigures() {
    const FactoryMachine& machine = *currentMachine;
    const float cycle = machine.GetCurrentDuration();
    machineCurrentSpeedText->SetText(fmt::format("{:.1f}s", std::round(cycle * 10) / 10));
    machineNextSpeedText->SetText("MAX");
    // One second is the floor in `MachineRules::CycleSeconds`, so from there on the label tells
    // that the speed cannot improve.
    machineNextSpeedText->Owner().SetActive(cycle <= 1);

    const double output = machine.GetCurrentRevenueNonBooster();
    Log::Warning("cOut ->{}", output);
    materialUpgradeImage->sprite = LoadSprite(MaterialIcon(machine.materialID));
    machineCurrentOutputText->SetText(FormatAmount(output));
    // Shows the gain and not the new total: 40 now and 44 at the next level reads "+4".
    machineNextOutputText->SetText("+" + FormatAmount(machine.GetNextRevenueNonBooster() - output));
    machineCurrentExpText->SetText("+" + FormatAmount(ServiceCenter::GetHouseValueFromMachine(
                                             machine.materialID, machine.currentLevel)));
}

void UpgradeMachinePopup::ShowPreview(bool firstShow) {
    const int shown = currentMachine->materialID - 1;
    for (int i = 0; i < kMaterialCount; ++i) {
        titles[i]->SetActive(i == shown);
        upgradeMachineSkeletons[i]->Owner().SetActive(i == shown);
    }
    Skeleton& view = *upgradeMachineSkeletons[shown];
    const std::string skin = currentMachine->GetSkinName();
    // Compares with the skin the preview already wears, so the sound, effect and punch below are
    // kept for a level that really changes the look. On opening, the skin is put on without them.
    if (view.Skin() == skin) return;
    view.SetSkin(skin);
    if (firstShow) return;
    PlaySound(&SoundManager::upgradeMachineSkinSound);
    upgradeMachineNewSkinFx->Play();
    Punch(view.Owner());
}

void UpgradeMachinePopup::ShowLock() {
    const int other = currentMachine->Rules().LockingMachine(currentMachine->currentLevel);
    // The notice stands on a board of its own.
    Object& notice = upgradeMachineLockText->Owner();
    (notice.Parent() ? *notice.Parent() : notice).SetActive(other != 0);
    // Has to return before the lookup below, since `Design(0)` throws.
    if (other == 0) return;
    upgradeMachineLockText->SetText("You need to buy <color=lime>" + Machines().Design(other).machineName +
                                    "</color> to keep upgrading this machine.");
}

void UpgradeMachinePopup::OnConfirmUpgrade() {
    FactoryMachine& machine = *currentMachine;
    PlaySound(&SoundManager::buttonSound);
    // The button was set at the last refresh, and the coins may have changed since. A refused
    // press still makes its click but changes nothing.
    if (!machine.Rules().CanUpgrade(machine.currentLevel)) return;
    machine.purchase->Upgrade();

    const FactorySceneUI& scene = *FactorySceneUI::Instance();
    FlyIcon(CopyIcon(*upgradeMachineExpFx, *scene.effects, upgradeMachineExpFx->Position()),
            scene.topBar->houseValueText->Owner().Position());
    ShowUpgradeMachinePopup(machine, false);
}

void UpgradeMachinePopup::Close() {
    Hide();
    PlaySound(&SoundManager::popupSound);
    // The routine is started on the scene UI because `Hide` has just switched this popup off.
    // `IsRateDue` is evaluated before `LateUpgrade` is called, so it goes by the house level from
    // before the catch-up.
    FactorySceneUI::Instance()->StartRoutine(currentMachine->purchase->LateUpgrade(IsRateDue()));
    MyMoney::Instance()->ShowInterstitialAds();
}

void UpgradeMachinePopup::Hide() {
    // Makes a second call harmless: panning is released only by the call that really hides the
    // popup.
    if (!Owner().IsActive()) return;
    UnlockPanning();
    Owner().SetActive(false);
}

bool UpgradeMachinePopup::IsRateDue() const {
    // The comparison is strict: going from level 5 to 25 is 20 levels and does not ask, while
    // reaching 26 does.
    return tutorial::IsDone() && Player().houseValue.level >= Invitations::kRateFromLevel &&
           !Player().rated && currentMachine->currentLevel - nPrevMachineLevel > kLevelsBeforeRating;
}

}  // namespace brevanta
