#include "factory/level_up_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

/// The tutorial waits for the first level-up to this level or beyond.
constexpr int kTutorialLevel = 4;
/// How often a level-up that the tutorial holds back looks whether the player is free.
constexpr double kTutorialLookSeconds = 0.5;

void PassTutorialWait() {
    FactorySceneUI::Instance()->HideAllPopup();
    TutorialManager::Instance()->NextStepMySelf(nullptr, false, false, 0);
    Player().tutorialLevel5 = true;
}

}  // namespace

void LevelUpPopup::ShowIfLevelUp(bool rate) {
    if (!ServiceCenter::Instance()->IsLevelUp()) return;
    if (!tutorial::IsLeading()) return ShowPopup(Player().houseValue.level, rate);
    rateAfterTutorial_ = rateAfterTutorial_ || rate;
    if (std::exchange(isWaitingForTutorial_, true)) return;
    // The popup's object is inactive while it is closed, so a delayed call looks, not a routine.
    CallAfter(Seconds{kTutorialLookSeconds}, [this] {
        isWaitingForTutorial_ = false;
        ShowIfLevelUp(std::exchange(rateAfterTutorial_, false));
    });
}

void LevelUpPopup::ShowPopup(int level, bool rate) {
    ServiceCenter& hub = *ServiceCenter::Instance();
    showRate = rate;
    currentLevel = level;
    currentGem = kGemsPerLevel * std::max(hub.GetLevelUp(), 1);
    Owner().SetActive(true);
    levelText->SetText(std::to_string(level));
    gemText->SetText(std::to_string(currentGem));

    Player().gem.value = SaturateToInt(static_cast<double>(Player().gem.value) + currentGem);
    hub.ResetLevelUp();
    PlaySound(&SoundManager::popupSound);
    MyAppmetrica::Instance()->LogLevelUp(level);
}

void LevelUpPopup::ClosePopup() {
    PlaySound(&SoundManager::buttonSound);
    if (currentLevel >= kTutorialLevel && !Player().tutorialLevel5 && !tutorial::IsDone()) PassTutorialWait();
    Tracking().UpdateObject(Player().gem);
    Owner().SetActive(false);
    PlaySound(&SoundManager::popupSound);
    if (showRate) FactorySceneUI::Instance()->invitations->ShowInviteRatePanel();
}

}  // namespace brevanta
