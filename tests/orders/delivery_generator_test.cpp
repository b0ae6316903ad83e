/*
 * Checks which orders the delivery generator offers, what they ask and pay, and where they stand
 * on the map. Several tests predict an order by repeating its random draws on a second generator
 * with the same state. This ties them to the order of the draws: one that is added, dropped or
 * moved shifts the values after it. Expected amounts build on Rate, which reads the fixture's
 * machine levels.
 */
#include "orders/map/delivery_generator.h"

#include <algorithm>
#include <set>

#include "core/record/time_text.h"
#include "factory/machines/machine_rules.h"
#include "room/room_table.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

class DeliveryGeneratorTest : public EngineTest {
protected:
    // The third machine is not bought, which leaves a gap before the fourth.
    DeliveryGeneratorTest() { player.machineStorage.level = {20, 10, 0, 5}; }

    // The record is passed by value, so an order made here leaves the fixture's player as it was
    // and two calls can start from equal records.
    FactoryOrderData OrderFromSeed(PlayerData record, int seed) {
        Current<Random>() = Random(seed);
        return DeliveryGenerator(record).CreateOrderDataFromID(1, kRoomStyleCount);
    }
    // A machine at level 0 is rated as if at level 1, so a material that the player cannot make
    // yet still gets an amount above zero.
    double Rate(int material) const {
        const MachineRules machine(Machines(), player, material);
        return machine.OutputRate(std::max(machine.Level(), 1));
    }

    PlayerData player;
    // Refers into the player above, so it shows what a generator has written there.
    MapOrderData& offers = player.mapOrderData;
};

TEST(OfferWindowTest, FollowsTheTableAndThenTheCatalogue) {
    EXPECT_EQ(OfferWindow::At(0, 0, 30), (OfferWindow{1, 3}));
    EXPECT_EQ(OfferWindow::At(1, 4, 5), (OfferWindow{19, 23}));
    EXPECT_EQ(OfferWindow::At(0, 10, 30), (OfferWindow{21, 23}));
    EXPECT_EQ(OfferWindow::At(0, 11, 30), (OfferWindow{21, 25}));
    EXPECT_EQ(OfferWindow::At(9, 9, 80), (OfferWindow{80, 80}));
    // Arithmetic on the largest int could overflow, and the window still has to come out empty.
    EXPECT_EQ(OfferWindow::At(0, std::numeric_limits<int>::max(), 30).Size(), 0);
}

TEST_F(DeliveryGeneratorTest, ANewPlayerGetsTheThreeTutorialOrders) {
    const std::vector<OrderDecor>& catalogue = Current<OrderDecorScriptable>().orderDecors;
    // An assertion, because the lines below dereference the orders this call has to fill in.
    ASSERT_EQ(DeliveryGenerator(player).RefreshNewOrder(), 3);

    const FactoryOrderData& first = *offers.order1Data;
    EXPECT_EQ(std::tuple(first.id, first.customerId, first.gem, first.booster, first.timeToFinish),
              std::tuple(1001, 8, 140, "", 86400));
    for (std::size_t i = 0; i < first.factoryOrderTaskDatas.size(); ++i) {
        const FactoryOrderTaskData& task = first.factoryOrderTaskDatas[i];
        EXPECT_EQ(task.itemId, catalogue[0].decors[i].decor);
        // A new player takes it in the tutorial, when the sawmill may still be the only machine.
        EXPECT_GT(task.materials[0], 0) << task.itemId;
        // Together with the line before: the first material is asked for, and all the others are
        // exactly zero.
        EXPECT_EQ(std::count(task.materials.begin() + 1, task.materials.end(), 0.0), kMaterialCount - 1)
            << task.itemId;
    }
    EXPECT_EQ(offers.order2Data->description, catalogue[4].description);
    EXPECT_EQ(offers.order3Data->description, catalogue[1].description);
    EXPECT_EQ(SecondsLeft(offers.timeRemaining), 4 * 3600);
}

TEST_F(DeliveryGeneratorTest, AnOrderIsWhatItsDrawsMakeIt) {
    OrderDecorScriptable catalogue;
    // One style, one room and one entry leave nothing to choose, so these draws matter only by
    // their number. The middle factor is 0 and the suffix "(2)" has to vanish from itemRealId.
    catalogue.orderDecors = {{"Den7", "Cosy", {{"Decor_7.1(2)", {5, 0, 9}}}}};
    StyleTable styles;
    styles.styleBigRooms = {{1, {{"Den", 7, 7}}}};
    player.prevOrderId = 1001 + 3;
    player.prestigeCount = 1;
    player.fameCount = 12;
    player.prestigeX = 2;

    // The shared generator first makes the room's own draws and is then copied, so the copy goes
    // on behind them.
    Current<Random>() = Random(5);
    (void)styles.styleBigRooms[0].GetRandomStyleRoomData().GetRoomNameWithRandomIndex();
    Random draws = Current<Random>();
    // Bits advances the generator by one draw, and is used wherever the value itself does not
    // matter.
    draws.Bits();  // The style.
    draws.Bits();  // The entry.
    // Declarators in one declaration are evaluated from left to right, so these draws have a fixed
    // order. As arguments of a call they would not.
    const int customer = draws.Int(1, 11), houseValue = draws.Int(10, 51), gems = draws.Int(5, 15);
    draws.Bits();  // The booster's kind.
    // The upper bound is exclusive, so the draw is 2 or 3 and gems are paid in half of the cases.
    // Otherwise the order pays a booster.
    const bool paysGems = draws.Int(2, 4) == 2;
    // Wood is 5 plus 0 to 29 plus 50, so 55 to 84. The middle material has factor 0 and takes no
    // draw. The next test, which leaves prestigeCount and fameCount alone, has 30 in place of the
    // 50.
    const int count = draws.Int(4, 7), wood = 5 + draws.Int(0, 30) + 50, fabric = 9 + draws.Int(0, 30) + 50;
    // The blacksmith stands behind a machine that is not bought, and does not count.
    const double income =
        Rate(1) * Machines().materialGoldFactors[0] + Rate(2) * Machines().materialGoldFactors[1];

    // Back to the same seed, so that the generator meets the draws predicted above.
    Current<Random>() = Random(5);
    const FactoryOrderData order =
        DeliveryGenerator(player, {.styles = styles, .catalogue = catalogue}).CreateOrderDataFromID(1, 1);
    EXPECT_EQ(std::tuple(order.id, order.customerId, order.houseValue, order.theme, order.gem),
              std::tuple(1005, customer, houseValue, 2, paysGems ? gems : 0));
    EXPECT_EQ(order.booster.empty(), paysGems);
    // The pay uses the drawn count of 4 to 6 although the entry has a single piece. Its percentage
    // is drawn last, after the amounts.
    EXPECT_DOUBLE_EQ(order.coin, income * count * (100 + draws.Int(0, 100)) * 2);
    EXPECT_EQ(order.timeToFinish, fabric * 5);
    ASSERT_EQ(order.factoryOrderTaskDatas.size(), 1u);
    EXPECT_EQ(order.factoryOrderTaskDatas[0].itemRealId, "Decor_7.1");
    EXPECT_EQ(order.factoryOrderTaskDatas[0].materials,
              (MaterialAmounts{Rate(1) * wood * 3, 0, Rate(3) * fabric * 3}));
}

TEST_F(DeliveryGeneratorTest, TheRoomsEntryAndThePiecesLeftOutAreDrawnBeforeTheAmounts) {
    OrderDecorScriptable catalogue;
    catalogue.orderDecors = {{"Den7", "First", {{"Decor_7.9", {4}}}}, {"Den7", "Second", {}}};
    // Only odd pieces ask for the third material, so the number of draws differs from piece to
    // piece and a kept list in the wrong order would show.
    for (int piece = 1; piece <= 7; ++piece) {
        catalogue.orderDecors[1].decors.push_back(
            {"Decor_7." + std::to_string(piece), {piece, 0, piece % 2}});
    }
    StyleTable styles;
    styles.styleBigRooms = {{1, {{"Den", 7, 7}}}};
    player.prevOrderId = 2000;

    std::set<std::string> descriptions;
    for (int seed = 0; seed < 40; ++seed) {
        Random draws(seed);
        for (int i = 0; i < 3; ++i) draws.Bits();  // The style, the room family and its number.
        // Both entries fit the room. The first is taken on a 1 out of 0 and 1, otherwise the
        // second is.
        const bool takesFirst = draws.Int(0, 2) == 1;
        if (!takesFirst) draws.Bits();  // The last entry is taken whatever its draw.
        const OrderDecor& entry = catalogue.orderDecors[takesFirst ? 0 : 1];
        for (int i = 0; i < 5; ++i) draws.Bits();  // Customer, house value, gems, booster, reward.
        const int count = draws.Int(4, 7);
        std::vector<DecorMaterial> kept = entry.decors;
        // With a count of 5, two of the seven pieces go, by draws below 7 and then below 6. The
        // first entry has one piece and loses none.
        while (std::ssize(kept) > count)
            kept.erase(kept.begin() + draws.Int(0, static_cast<int>(kept.size())));

        Current<Random>() = Random(seed);
        const FactoryOrderData order =
            DeliveryGenerator(player, {.styles = styles, .catalogue = catalogue}).CreateOrderDataFromID(1, 1);
        descriptions.insert(order.description);
        EXPECT_EQ(order.description, entry.description);
        ASSERT_EQ(order.factoryOrderTaskDatas.size(), kept.size());
        for (std::size_t t = 0; t < kept.size(); ++t) {
            const FactoryOrderTaskData& task = order.factoryOrderTaskDatas[t];
            EXPECT_EQ(task.itemId, kept[t].decor);
            for (int m = 0; m < kMaterialCount; ++m) {
                const int factor = kept[t].factors[m];
                // A factor of 0 must not take a draw, or each later amount would be off.
                const double expected = factor > 0 ? Rate(m + 1) * (factor + draws.Int(0, 30) + 30) * 3 : 0;
                EXPECT_DOUBLE_EQ(task.materials[m], expected) << kept[t].decor << " material " << m;
            }
        }
    }
    // Guards the test itself: the 40 seeds have to reach both entries.
    EXPECT_EQ(descriptions.size(), 2u);
}

TEST_F(DeliveryGeneratorTest, OrdersBeyondTheStepsFamePayHalf) {
    // Puts the next id well past the tutorial orders, which start at 1001 and are fixed.
    player.prevOrderId = 2000;
    PlayerData over = player;
    over.isOverPrestige = true;
    for (int seed = 0; seed < 10; ++seed) {
        const FactoryOrderData full = OrderFromSeed(player, seed), half = OrderFromSeed(over, seed);
        EXPECT_DOUBLE_EQ(half.coin, full.coin / 2);
        // Whole division, so 7 gems become 3.
        EXPECT_EQ(half.gem, full.gem / 2);
    }
}

TEST_F(DeliveryGeneratorTest, OffersKeepToTheTownAndTheHousesStylesAndStandApart) {
    player.prevOrderId = 2000;
    player.prestigeCount = 4;
    player._levelMainHouse = 2;
    std::set<int> styles;
    for (int round = 0; round < 30; ++round) {
        DeliveryGenerator(player).RefreshNewOrder();
        for (int slot = 1; slot <= kMapSlotCount; ++slot) {
            const FactoryOrderData& order = *offers.Slot(slot).order;
            styles.insert(Current<RoomTable>().Find(order.roomName)->style);
            EXPECT_EQ(order.map, 2);
            // The other slot is the next one in a circle, 1 to 2, 2 to 3 and 3 to 1, so each pair
            // is compared.
            EXPECT_GE(glm::distance(offers.Slot(slot).position, offers.Slot(slot % 3 + 1).position), 100);
        }
    }
    // Equality asks for both: no other style turns up, and each of the two does within the 30
    // rounds.
    EXPECT_EQ(styles, (std::set{1, 2}));
}

TEST_F(DeliveryGeneratorTest, ACrampedTownAndAnEmptyWindowStillEnd) {
    CityTable city;
    // With a single pin the offers cannot stand 100 apart, yet the search has to end and fill
    // three slots.
    city.areas[0].pins = {{0, 0}};
    EXPECT_EQ(DeliveryGenerator(player, {.city = city}).RefreshNewOrder(), 3);

    // No new order comes from this refresh: the second slot keeps 1002, and its cancelled mark is
    // cleared.
    player.currentMapOrder = 1000;
    offers.order2Cancelled = true;
    EXPECT_EQ(DeliveryGenerator(player).RefreshNewOrder(), 0);
    EXPECT_EQ(offers.order2Data->id, 1002);
    EXPECT_FALSE(offers.order2Cancelled);
}

}  // namespace
}  // namespace brevanta
