/*
 * Checks what pickup orders ask for and pay, which pieces they may name, and how their ids run on.
 * The fixture holds its own machine table, player and random generator and passes them to each
 * order, so a test can change one of them between two orders. Amounts are predicted with a copy of
 * the generator that repeats the draws.
 */
#include "orders/pickup_generator.h"

#include <set>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/base/table.h"
#include "factory/machines/machine_rules.h"
#include "room/decor.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

class PickupGenerator : public EngineTest {
protected:
    PickupGenerator() {
        // No machine is affordable at this price, so the next one counts only where a test lowers
        // its cost.
        for (MachineDesign& design : machines.designs) design.costUnlock = 1e300;
    }

    FactoryOrderData Make(int id = 50) {
        return MakePickupOrder(id, player, Current<PickupTable>(), machines, random);
    }
    static const MaterialAmounts& Needs(const FactoryOrderData& order) {
        return order.factoryOrderTaskDatas.at(0).materials;
    }
    // Collects zero-based material indices over 300 orders, enough draws for each possible
    // material to turn up.
    std::set<int> MaterialsAskedFor() {
        std::set<int> asked;
        for (int draw = 0; draw < 300; ++draw) {
            const FactoryOrderData order = Make();
            for (int i = 0; i < kMaterialCount; ++i) {
                if (Needs(order)[i] > 0) asked.insert(i);
            }
        }
        return asked;
    }

    MachineTable machines = Machines();
    PlayerData player;
    Random random{7};
};

TEST_F(PickupGenerator, DrawsInAFixedOrderAndSizesByOutputAndSpareStock) {
    player.machineStorage.level = {3, 2};
    player.material.materials = {100, 10};
    player.machineStorage.materials = {60};
    player.randOrderDatas.emplace_back().factoryOrderTaskDatas.push_back({.materials = {40, 30}});
    player.prestigeX = 3;
    machines.materialGoldFactors = {2, 5};
    // Spare is stock plus what the machines hold, less what open orders need, and at least 0: 100
    // + 60 - 40 = 120, and 10 + 0 - 30 gives 0.
    const double spare[] = {120, 0};

    for (int id = 5; id < 45; ++id) {
        // Copied anew for each order, so both generators start it in the same state.
        Random twin = random;
        // The second draw is made only when the first is 51 to 99. Otherwise list 1 is taken at
        // once.
        const int list = twin.Int(0, 100) >= 51 ? twin.Int(0, 2) : 1;
        const int multiplier = twin.Int(1, 4);
        const std::vector<std::string>& decors = Current<PickupTable>().lists[list].decors;
        const std::string decor = decors[twin.Int(0, static_cast<int>(decors.size()))];
        const auto amount = [&](int index) {
            const MachineRules rules(machines, player, index + 1);
            const double base = rules.OutputRate(rules.Level()) * 25 + spare[index] / 4;
            // For wood the spare stock adds 120 / 4 = 30 to the output share. The sum is then
            // varied to 80 to 120 percent and multiplied by 1, 2 or 3.
            return base * (100 + twin.Int(-20, 21)) / 100 * multiplier;
        };
        const double paint = list == 1 ? amount(1) : 0;
        // This draw can only give 0, but it advances the generator before the wood is drawn.
        if (list == 1) twin.Int(0, 1);
        const double wood = amount(0);

        const FactoryOrderData order = Make(id);
        EXPECT_EQ(order.factoryOrderTaskDatas.at(0).itemId, decor);
        EXPECT_NEAR(Needs(order)[0], wood, 1e-6);
        EXPECT_NEAR(Needs(order)[1], paint, 1e-6);
        EXPECT_NEAR(order.coin, (2 * wood + 5 * paint) * 3, 1e-6);
        EXPECT_EQ(order.customerId, twin.Int(0, 10) + 1);
        EXPECT_EQ(order.houseValue, twin.Int(10, 50));
    }
}

TEST_F(PickupGenerator, AsksOnlyForWhatThePlayerMakesOrCanSoonMake) {
    EXPECT_EQ(MaterialsAskedFor(), std::set({0})) << "no machine";

    // The machine at index 4 is bought, but the gap at index 3 keeps its material out.
    player.machineStorage.level = {1, 1, 1, 0, 1};
    EXPECT_EQ(MaterialsAskedFor(), std::set({0, 1, 2})) << "a machine beyond a gap";

    machines.designs[3].costUnlock = 0;
    EXPECT_EQ(MaterialsAskedFor(), std::set({0, 1, 2, 3})) << "the next machine is affordable";

    player.randOrderDatas.emplace_back().factoryOrderTaskDatas.push_back({.materials = {0, 0, 0, 1}});
    EXPECT_EQ(MaterialsAskedFor(), std::set({0, 1, 2})) << "an order points to it already";

    player.machineStorage.level.fill(1);
    EXPECT_EQ(MaterialsAskedFor().size(), 8u);
}

TEST_F(PickupGenerator, EveryListedPieceHasItsPictureAndOneWithoutIsRefused) {
    for (const PickupList& list : Current<PickupTable>().lists) {
        for (const std::string& decor : list.decors) EXPECT_TRUE(GetDecorSprite(decor)) << decor;
    }

    std::string text = Current<Assets>().Read("data/pickups.json");
    // Puts a piece that has no picture at the head of the first list, so that loading the table
    // has to throw.
    text.insert(text.find("\"Decor_"), R"("Decor_1.40", )");
    EXPECT_THROW(PickupTable{Table::Parse(text, "pickups.json")}, AssetError);
}

TEST_F(PickupGenerator, IdsWrapToBeyondTheFirstOrders) {
    // One id remains below the largest int. The next call wraps to 11 and leaves 1 to 10 unused.
    player.prevRandOrderId = 2147483645;
    EXPECT_EQ(AllocatePickupId(player), 2147483646);
    EXPECT_EQ(AllocatePickupId(player), 11);
}

}  // namespace
}  // namespace brevanta
