/*
 * Lists the stock of each material, filled in on opening and kept current by a tracker on the
 * player's materials.
 */
#include "factory/machines/storage_popup.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "ui/cameras/camera_panning.h"
#include "ui/template_list.h"

namespace brevanta {

void StoragePopup::OnStart() {
    Tracking().AddTracking(Player().material, *this, [this] {
        // Changes are skipped while the popup is hidden; `ShowPopup` makes up for them by
        // refreshing before it shows anything.
        if (IsShowing()) RefreshPopup();
    });
}

void StoragePopup::ShowStoragePopup() {
    ShowPopup();
    LockPanning();
}

void StoragePopup::ShowPopup() {
    RefreshPopup();
    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
}

void StoragePopup::RefreshPopup() {
    for (int i = 0; i < kMaterialCount; ++i) {
        const double stock = Player().material.materials[i];
        materialTexts[i]->SetText(FormatAmount(stock));
        // Both conditions are needed: stock received as a gift unlocks the tile even without the
        // machine, and an owned machine keeps it unlocked at zero stock.
        locks[i]->SetActive(stock == 0 && Player().machineStorage.level[i] == 0);
    }
}

void StoragePopup::ClosePopup() {
    UnlockPanning();
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

}  // namespace brevanta
