/*
 * Stamps new scenery pieces with the clock's present, so two default records made at different
 * moments can compare unequal.
 */
#include "core/record/player_parts.h"

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {

DateTime DetailForestElementStat::CreationTime() {
    const Clock* clock = Run::Find<Clock>();
    return clock ? clock->Now() : DateTime{};
}

}  // namespace brevanta
