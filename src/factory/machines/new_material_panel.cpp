/*
 * Shows the panel for a newly unlocked material and, once it is closed, may go on to the rating
 * invitation.
 */
#include "factory/machines/new_material_panel.h"

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "ui/materials.h"

namespace brevanta {

void NewMaterialPanel::ShowNewMaterialUnlockPopup(int materialID) {
    if (materialID == 1) return;
    Owner().SetActive(true);
    PlaySound(&SoundManager::popupSound);
    // Sets every picture, not just the wanted one, so that none stays on from an earlier showing.
    for (int i = 0; i < kMaterialCount; ++i) materials[i]->SetActive(i + 1 == materialID);
    if (materialID < 1 || materialID > kMaterialCount) return;
    text->SetText(
        fmt::format("Congratulations ! You have unlocked {}. Now you can craft furniture with new designs. "
                    "Let's explore them! ;)",
                    MaterialName(materialID)));
}

void NewMaterialPanel::CloseNewMaterialUnlockPopup() {
    Owner().SetActive(false);
    PlaySound(&SoundManager::popupSound);
    // Runs after the panel is switched off, so the invitation does not open over it. Players who
    // have rated, or whose house level is too low, are not asked.
    if (!Player().rated && Player().houseValue.level >= Invitations::kRateFromLevel) {
        FactorySceneUI::Instance()->invitations->ShowInviteRatePanel();
    }
}

}  // namespace brevanta
