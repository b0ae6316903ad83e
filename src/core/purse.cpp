/*
 * Changes a balance in the player's record, keeps it in range, then reports it.
 */
#include "core/purse.h"

#include <algorithm>
#include <limits>

#include "core/service_center.h"

namespace brevanta {

void AddGems(int amount) {
    IntTracking& gem = Player().gem;
    // Adding as double avoids integer overflow. Spending 8 of 5 gems leaves 0, with no sign of the
    // shortfall.
    gem.value = std::max(0, SaturateToInt(static_cast<double>(gem.value) + amount));
    Tracking().UpdateObject(gem);
}

void AddCoins(double amount) {
    Gold& gold = Player().gold;
    gold.value = std::clamp(gold.value + amount, 0.0, std::numeric_limits<double>::max());
    Tracking().UpdateObject(gold);
}

}  // namespace brevanta
