/*
 * Estimates how long the machines need to make the materials that an order still lacks. NeedOf
 * adds up the unfinished tasks, and Forecast::For sets that against the supplies.
 */
#include "playtest/bot/forecast.h"

#include <limits>

#include "core/service_center.h"
#include "factory/machines/machine_rules.h"
#include "orders/supplies.h"

namespace brevanta::playtest {

MaterialAmounts NeedOf(const FactoryOrderData& order) {
    MaterialAmounts need{};
    for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas) {
        if (task.finished) continue;
        for (int i = 0; i < kMaterialCount; ++i) need[i] += task.materials[i];
    }
    return need;
}

Forecast Forecast::For(const MaterialAmounts& need) {
    Forecast forecast;
    for (int i = 0; i < kMaterialCount; ++i) {
        const double missing = need[i] - Supplies(Player()).Available(i);
        if (missing <= 0) continue;
        // Materials count from 0, machines from 1.
        const MachineRules machine(Machines(), Player(), i + 1);
        const int level = machine.Level();
        // With 100 missing, 10 seconds a cycle and an output of 5, this is 200 seconds. Level 0
        // produces nothing, hence infinity.
        const double seconds = level > 0
                                   ? missing * machine.CycleSeconds(level) / machine.BoostedOutput(level, 1)
                                   : std::numeric_limits<double>::infinity();
        // Machines work side by side, so the slowest material decides, not the sum.
        if (seconds > forecast.seconds) forecast = {seconds, i + 1};
    }
    return forecast;
}

}  // namespace brevanta::playtest
