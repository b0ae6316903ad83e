/*
 * Checks a need against machines and stock together, and takes it straight out of the player's
 * record, since both members are references into it.
 */
#include "orders/supplies.h"

#include <algorithm>

namespace brevanta {

bool Supplies::Covers(const MaterialAmounts& need) const {
    for (int i = 0; i < kMaterialCount; ++i) {
        if (need[i] > 0 && need[i] > Available(i)) return false;
    }
    return true;
}

MaterialAmounts Supplies::Take(const MaterialAmounts& need) {
    MaterialAmounts recorded = need;
    for (int i = 0; i < kMaterialCount; ++i) {
        if (!(need[i] > 0)) continue;
        if (need[i] <= machines_[i]) {
            machines_[i] -= need[i];
            continue;
        }
        // With a need of 5, 2 in the machines and 10 in stock, 3 is recorded and 7 stays in stock.
        recorded[i] = std::min(need[i] - machines_[i], stock_[i]);
        stock_[i] -= recorded[i];
        machines_[i] = 0;
    }
    return recorded;
}

bool Supplies::Finish(FactoryOrderTaskData& task) {
    if (!CanFinish(task)) return false;
    task.timeDate.clear();
    task.finished = true;
    task.materials = Take(task.materials);
    return true;
}

}  // namespace brevanta
