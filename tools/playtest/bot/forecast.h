#pragma once

#include "core/record/player_data.h"

namespace brevanta::playtest {

/// What the order's unfinished pieces need together.
[[nodiscard]] MaterialAmounts NeedOf(const FactoryOrderData& order);

/// How long the machines take to make what is missing of a need.
struct Forecast {
    static Forecast For(const MaterialAmounts& need);

    /// 0 when nothing is missing, and infinite when a machine is.
    double seconds = 0;
    /// The number of the material that takes longest; 0 when nothing is missing.
    int slowest = 0;
};

}  // namespace brevanta::playtest
