#pragma once

#include "core/record/player_data.h"

namespace brevanta {

/// The materials an order can draw on: what lies uncollected in the machines, and the stock.
class Supplies {
public:
    explicit Supplies(PlayerData& player)
        : machines_(player.machineStorage.materials), stock_(player.material.materials) {}

    /// `index` is the material's number less one.
    [[nodiscard]] double Available(int index) const { return machines_[index] + stock_[index]; }
    [[nodiscard]] bool Covers(const MaterialAmounts& need) const;
    /// The task is still to do, and its materials are there.
    [[nodiscard]] bool CanFinish(const FactoryOrderTaskData& task) const {
        return !task.finished && Covers(task.materials);
    }

    /// Takes from the machines first, and never more than there is. Returns the need with each amount that
    /// the machines could not meet replaced by the part that came out of the stock.
    MaterialAmounts Take(const MaterialAmounts& need);
    /// Takes the task's materials and marks it finished. Unless `CanFinish`, it changes nothing and returns
    /// false. Telling the tracking service is left to the caller.
    bool Finish(FactoryOrderTaskData& task);

private:
    MaterialAmounts& machines_;
    MaterialAmounts& stock_;
};

}  // namespace brevanta
