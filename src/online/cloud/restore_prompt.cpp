/*
 * Carries the choice between the two records through two dialogs. Choose only stores the answer
 * and shows what it costs; Confirm acts on it through PlayFabLogin and closes both dialogs.
 */
#include "online/cloud/restore_prompt.h"

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "online/cloud/play_fab_login.h"

namespace brevanta {

void RestorePrompt::Ask(int cloudLevel) {
    PlaySound(&SoundManager::popupSound);
    restorePopup->SetActive(true);
    restorePopupText->SetText(
        fmt::format("Do you want to load the game from this Facebook account (level {} )?\n"
                    "<size=32> Warning: Progress in the current game will be lost.</size>",
                    cloudLevel));
}

void RestorePrompt::Choose(bool restoreCloudRecord) {
    restore = restoreCloudRecord;
    confirmRestorePopup->SetActive(true);
    confirmRestoreText->SetText(restore
                                    ? "The factory on this device will be replaced by the one in the cloud."
                                    : "The factory in the cloud will be replaced by the one on this device.");
}

void RestorePrompt::Confirm() {
    confirmRestorePopup->SetActive(false);
    PlayFabLogin& login = *PlayFabLogin::Instance();
    // Choose must have run for this question, because `restore` keeps its last value and starts as
    // false, which uploads. Restoring relies on the record that PlayFabLogin stored before it
    // called Ask.
    restore ? login.UpdateDataLocal() : login.UpdateDataToServer();
    restorePopup->SetActive(false);
    PlayFabLogin::AllowSync();
}

}  // namespace brevanta
