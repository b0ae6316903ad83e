/*
 * Selects one of the separately saved upgrade levels by number and returns it by reference, for
 * changing in place.
 */
#include "core/record/player_data.h"

namespace brevanta {

IntTracking& PlayerData::FactoryUpgradeLevel(int number) {
    const std::array levels{&factoryUpgrade1Level, &factoryUpgrade2Level, &factoryUpgrade3Level,
                            &factoryUpgrade4Level};
    // Number 0 wraps to the largest `size_t`, which `at` rejects like any index past the end.
    return *levels.at(static_cast<std::size_t>(number) - 1);
}

}  // namespace brevanta
