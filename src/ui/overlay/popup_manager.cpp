/*
 * Passes scene changes to the loading cover, flips the mutes, switches the tutorial backgrounds
 * and animates panels. ShowFx and HideFx scale the first child of the target but activate or
 * deactivate the target itself, so a target needs a child. Their closing steps hang on OnStop,
 * which runs both when a tween ends and when it is cut short.
 */
#include "ui/overlay/popup_manager.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"

namespace brevanta {
namespace {

constexpr float kFxSeconds = 0.5f;

void SetShown(Handle<Object> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// SetShown also tests what Find gives, so the text gets the same check as its background.
void ShowTapText(const Handle<Object>& background) {
    if (background) SetShown(background->Find("TapContinue"), true);
}

}  // namespace

void PopupManager::ShowLoadingCover(std::string sceneToLoad) {
    loadingCover->Show(std::move(sceneToLoad), LoadingCover::kFadeSeconds, 0);
}

void PopupManager::ShowFx(Object& target) {
    Object& panel = target.Child(0);
    // First, because a stopped hide deactivates the target.
    Current<Tweens>().Stop(panel);
    target.SetActive(true);
    // Activating it may have started a motion of the panel's own.
    Current<Tweens>().Stop(panel);
    panel.SetScale(0);
    // The stop action leaves the panel at full size even when the spring is interrupted halfway.
    Tween::Scale(panel, 1, kFxSeconds).SetEase(Ease::OutBack).OnStop([&panel] { panel.SetScale(1); });
}

void PopupManager::HideFx(Object& target) {
    Object& panel = target.Child(0);
    panel.SetScale(1);
    Current<Tweens>().Stop(panel);
    // Holds a handle, which SetShown tests, and not a reference, because the target may be gone
    // half a second later.
    Tween::Scale(panel, 0, kFxSeconds).SetEase(Ease::InBack).OnStop([shown = Handle<Object>(target)] {
        SetShown(shown, false);
    });
}

void PopupManager::MuteMusic() {
    SoundManager& sound = *SoundManager::Instance();
    sound.SetMuteMusic(!sound.MuteMusic());
}

void PopupManager::MuteSound() {
    SoundManager& sound = *SoundManager::Instance();
    sound.SetMuteSound(!sound.MuteSound());
}

void PopupManager::ShowTutorialBackground() {
    SetShown(tutorialBackground, true);
}

void PopupManager::ShowTutorialTapText() {
    ShowTapText(tutorialBackground);
}

void PopupManager::ShowTutorialBackground2() {
    SetShown(tutorialBackground2, true);
}

void PopupManager::HideTutorialBackground2() {
    SetShown(tutorialBackground2, false);
}

void PopupManager::ShowTutorialTapText2() {
    ShowTapText(tutorialBackground2);
}

void PopupManager::ShowTutorialBackground3() {
    SetShown(tutorialBackground3, true);
}

Routine PopupManager::MoveInUI() {
    // Moves nothing and only waits a tenth of a second. LoadingCover starts it too, after a
    // completed fade-out.
    co_yield Seconds{0.1};
}

void PopupManager::OnStart() {
    Tracking().AddTracking(Player().gold, *this, &PopupManager::UpdateGold);
    StartRoutine(MoveInUI());
}

}  // namespace brevanta
