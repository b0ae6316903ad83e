/*
 * Shows the building only above level 0 and picks its picture from the milestones. OnStart
 * registers UpdateLevel for later notifications of the level, then runs it once itself for the
 * first state.
 */
#include "factory/upgrades/factory_upgrade.h"

#include "core/service_center.h"

namespace brevanta {

void FactoryUpgrade::OnStart() {
    Tracking().AddTracking(Player().FactoryUpgradeLevel(upgradeID), *this, &FactoryUpgrade::UpdateLevel);
    UpdateLevel();
}

void FactoryUpgrade::UpdateLevel() {
    image->SetEnabled(Player().FactoryUpgradeLevel(upgradeID).value > 0);
    UpdateCurrentSprite();
}

bool FactoryUpgrade::UpdateCurrentSprite() {
    const auto* milestone = MilestoneAt(upgradeSprites, Player().FactoryUpgradeLevel(upgradeID).value);
    if (!milestone) return false;
    // Sets the new sprite and keeps the old one for the comparison below.
    const SpriteRef before = std::exchange(image->sprite, LoadSprite(milestone->sprite));
    image->SetNativeSize();
    return image->sprite != before;
}

void FactoryUpgrade::PlayNewSkinFx() {
    if (newSkinFx) newSkinFx->Play();
}

}  // namespace brevanta
