/*
 * Fixes up order numbers and boosters in place.
 */
#include "core/storage/migration.h"

namespace brevanta {

void Migrate(PlayerData& player) {
    // Numbers at or above the base are left alone, so a second run does not shift 0 twice.
    if (player.prevOrderId < kDeliveryIdBase) player.prevOrderId += kDeliveryIdBase;
    RemoveRetiredBoosters(player);
}

void RemoveRetiredBoosters(PlayerData& player) {
    // The final dot matters: "Booster_3.1" matches, "Booster_31" does not.
    const auto isRetired = [](const BoosterData& booster) { return booster.id.starts_with("Booster_3."); };
    std::erase_if(player.haveBoosters, isRetired);
    std::erase_if(player.usingBoosters, isRetired);
}

}  // namespace brevanta
