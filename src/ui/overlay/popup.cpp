/*
 * Fills in a popup's picture and name and runs its life, from the entrance in OnStart to the
 * button that WaitToDeletePopup enables.
 */
#include "ui/overlay/popup.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"

namespace brevanta {

void Popup::SetItemImage(SpriteRef sprite, std::string_view name) {
    if (sprite) itemImage->sprite = std::move(sprite);
    itemName->SetText(name);
}

void Popup::SetPopupName(std::string_view name) {
    itemImage->Owner().SetActive(false);
    itemName->SetText(name);
}

void Popup::DeletePopup() {
    // Raised before the destruction, so that listeners run while the popup still exists.
    eventDeletePopup.Raise();
    Owner().Destroy();
}

void Popup::WaitToDeletePopup() {
    deleteBtn->SetInteractable(true);
}

void Popup::OnStart() {
    CallAfter(Seconds{1}, [this] { WaitToDeletePopup(); });
    Tween::PunchScale(itemName->Owner(), {1.25f, 1.25f}, 1, 2, 1);
    PlaySound(&SoundManager::popupSound);
}

}  // namespace brevanta
