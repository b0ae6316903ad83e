/*
 * Plays a whole round of the game through taps and drags. The constructor takes an order from the
 * map and crafts each of its tasks, so a test starts with goods to ship; ShipAndFurnish places
 * them in the room and Claim collects the pay. One test checks the pay and the wood made
 * meanwhile, the other ships again from a copy of the data folder.
 */
#include "engine/base/clock.h"
#include "engine/base/tasks.h"
#include "orders/supplies.h"
#include "play/room_play_test.h"

namespace brevanta {
namespace {

/// From the sawmill to a customer's room and back, by the pointer alone.
class MainLoopTest : public RoomPlayTest {
protected:
    MainLoopTest() {
        save.houseValue.value = 2000;
        Play({20, 20, 20});
        TapAndWait("openMapButton");
        TapAndWait("order1Transform");
        TapAndWait("takeOrderButton", 2);
        for (std::size_t i = 0; i < Order().factoryOrderTaskDatas.size(); ++i) Craft(i);
    }

    static FactoryOrderData& Order() { return Player().factoryOrderDatas.at(0); }
    static double Wood() { return Supplies(Player()).Available(0); }

    // Waits one game second at a time, at most 600, until the supplies cover the task, then works
    // the machine. The buttons count from one, so task 0 taps "Task1".
    void Craft(std::size_t task) {
        const auto isCovered = [task] {
            return Supplies(Player()).CanFinish(Order().factoryOrderTaskDatas[task]);
        };
        for (int seconds = 0; seconds < 600 && !isCovered(); ++seconds) game->Wait(1);
        game->Wait(1);
        TapAndWait(fmt::format("Task{}", task + 1), 0.6);
        TapAndWait("FinishButton", 0.6);
        game->Drag("material1", "craftMachine");
        game->Wait(2);
        TapAndWait("completeButton", 0.6);
    }

    void ShipAndFurnish() {
        game->Tap("orderInfoShippingButton");
        WaitForCards();
        for (const FactoryOrderTaskData& task : Order().factoryOrderTaskDatas) Place(task.itemRealId);
        for (const std::string& name : Litter()) game->Tap(name);
    }
};

TEST_F(MainLoopTest, ADeliveryIsPaidAndSoIsTheTimeSpentInTheRoom) {
    constexpr double kSeconds = 120;
    const double woodAtFirst = Wood();
    game->Wait(kSeconds);
    const double madeInTheFactory = Wood() - woodAtFirst;

    // A copy, because the claim removes the order from the player's data and the sums below still
    // need it.
    const FactoryOrderData order = Order();
    const double coins = Player().gold.value;
    const double wood = Wood();
    const double shippedAt = Current<Clock>().Time();
    ShipAndFurnish();
    Claim();
    // Tops the time away up to 120 seconds: after 45 spent on shipping and claiming, it waits 75
    // more.
    game->Wait(kSeconds - (Current<Clock>().Time() - shippedAt));
    game->Tap("returnButton");
    Arrive();

    // With two tasks the bonus counts five, so the pay is 1 + 5 / 20 = 1.25 times the order's
    // coins.
    const auto bonusTasks = static_cast<double>(order.factoryOrderTaskDatas.size() + 3);
    EXPECT_DOUBLE_EQ(Player().gold.value, coins + order.coin * (1 + bonusTasks / 20));
    EXPECT_NEAR(Wood() - wood, madeInTheFactory, madeInTheFactory / 10);
    EXPECT_TRUE(Player().factoryOrderDatas.empty());
    TapAndWait("openMapButton");
}

TEST_F(MainLoopTest, KilledBeforeTheClaimTheOrderCanBeShippedAgain) {
    ShipAndFurnish();
    // The copy is made once background work has settled and before Restart, so it lacks whatever a
    // shutdown may still write.
    Current<Tasks>().WaitUntilIdle();
    const std::filesystem::path asKilled = temporary.Path() / "killed";
    std::filesystem::copy(launch.folders.data, asKilled, std::filesystem::copy_options::recursive);
    launch.folders.data = asKilled;
    Restart();
    Arrive();

    ShipAndFurnish();
    Claim();
    EXPECT_EQ(Player().totalOrderFinish, 1);
}

}  // namespace
}  // namespace brevanta
