/*
 * Checks how an order task is paid from two stores, machine storage first and then the general
 * stock. A case fixes what is left in both stores and the amount the task records afterwards.
 */
#include "orders/supplies.h"

#include <gtest/gtest.h>

namespace brevanta {
namespace {

TEST(Supplies, ATaskTakesFromTheMachineFirstAndOnlyWhenItIsCovered) {
    struct Case {
        double need, machine, stock;
        bool finishes;
        double machineLeft, stockLeft, recorded;
    };
    // With need 5, machine 3 and stock 4, the machine gives 3, the stock gives 2 and the task
    // records that 2. Need 8 exceeds 3 + 4, so nothing moves.
    for (const Case& c : {Case{5, 3, 4, true, 0, 2, 2}, Case{5, 6, 4, true, 1, 4, 5},
                          Case{7, 3, 4, true, 0, 0, 4}, Case{8, 3, 4, false, 3, 4, 8},
                          // The sum rounds up, so the rest is a hair more than the stock.
                          Case{0.1 + 0.2, 0.1, 0.2, true, 0, 0, 0.2}}) {
        SCOPED_TRACE(testing::Message() << c.need << " of " << c.machine << " + " << c.stock);
        PlayerData player;
        player.machineStorage.materials[2] = c.machine;
        player.material.materials[2] = c.stock;
        FactoryOrderTaskData task;
        task.materials[2] = c.need;

        EXPECT_EQ(Supplies(player).Finish(task), c.finishes);
        // A repeat must fail and take nothing more.
        EXPECT_FALSE(Supplies(player).Finish(task));
        EXPECT_EQ(task.finished, c.finishes);
        EXPECT_EQ(player.machineStorage.materials[2], c.machineLeft);
        EXPECT_EQ(player.material.materials[2], c.stockLeft);
        EXPECT_EQ(task.materials[2], c.recorded);
    }
}

}  // namespace
}  // namespace brevanta
