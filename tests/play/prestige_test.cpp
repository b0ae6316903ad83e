/*
 * Checks the prestige steps, first as bare rules on a player record and then in the running
 * factory. The played tests set the step count and the coins, confirm in the popup and wait for
 * the change to finish before they compare the record and the ground sprite. An enhance step keeps
 * the machines, while a move clears them, and the ground follows the step count in both.
 */
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/world.h"
#include "factory/prestige/prestige_background.h"
#include "factory/prestige/prestige_popup.h"
#include "factory/prestige/prestige_rules.h"
#include "play/factory_test.h"

namespace brevanta {
namespace {

class PrestigeTest : public FactoryTest {
protected:
    void Confirm() {
        PrestigePopup::Instance()->ShowPopup("Enhance");
        game->Wait(0.5);
        game->Tap("PrestigePopup/popup/Panel/confirmButton");
    }
    static SpriteRef Ground() {
        return Current<World>().FindFirst<PrestigeBackground>()->Owner().Require<SpriteRenderer>().sprite;
    }
};

TEST(PrestigeRules, AStepNeedsMoreCoinsThanItCosts) {
    const struct {
        int count;
        double coins;
        // At count 0 exactly 100'000 coins are not enough, at count 2 anything above zero is, and
        // at count 9 no sum helps.
        bool allowed;
    } cases[] = {{0, 100'000, false}, {0, 100'000.5, true}, {2, 0, false}, {2, 1, true}, {9, 1e9, false}};
    for (const auto& [count, coins, allowed] : cases) {
        PlayerData player;
        player.prestigeCount = count;
        player.gold.value = coins;
        EXPECT_EQ(prestige::CanStep(player), allowed) << count << " with " << coins;
    }
    EXPECT_EQ(prestige::Multiplier(6400), 1);
}

TEST_F(PrestigeTest, AnEnhanceStepCostsCoinsAndKeepsTheFactory) {
    Play({30, 5}, 100'007);
    Confirm();
    EXPECT_TRUE(Sent("Enhance_1_1"));
    game->Wait(3);
    EXPECT_TRUE(Shows("enhanced"));
    // The number of the ground is the new step count plus one: count 1 shows background2, 3 shows
    // background4 and 9 shows background10.
    EXPECT_EQ(Ground(), LoadSprite("background2/background"));
    // 100'007 less the cost of 100'000. The multiplier stays at 1, as an enhance step does not
    // raise it.
    EXPECT_EQ(Player().gold.value, 7);
    EXPECT_EQ(Player().machineStorage.level[0], 30);
    EXPECT_EQ(Player().prestigeX, 1);

    game->Wait(1.5);
    TapAndWait("confirmBtn");
    EXPECT_FALSE(Shows("enhanced"));
    EXPECT_EQ(Player().gem.value, 50);
    EXPECT_EQ(Player().haveBoosters.size(), 2u);
}

TEST_F(PrestigeTest, AMoveFixesTheMultiplierAndStartsOver) {
    save.prestigeCount = 2;
    save._levelMainHouse = 3;
    save.factoryUpgrade3Level.value = 4;
    save.material.materials[0] = 900;
    Play({120, 90, 60}, 5e6);
    // Read before confirming, since the record must later hold exactly what the popup offered at
    // this moment.
    const double multiplier = PrestigePopup::GetPrestigeX();
    int mapReached = 0;
    PrestigePopup::Instance()->onMapReached.Bind([&](int map) { mapReached = map; });
    Confirm();
    EXPECT_TRUE(Sent("Prestige_Map1_to_Map2"));
    // The callback counts maps from zero, so it gives 1 for what the event calls Map2.
    EXPECT_EQ(mapReached, 1);

    // The old machines stand for six more seconds, and may be left alone meanwhile.
    game->Away(40);
    game->Wait(8);
    EXPECT_TRUE(Shows("new home"));
    EXPECT_EQ(Ground(), LoadSprite("background4/background"));
    EXPECT_GT(multiplier, 0);
    EXPECT_EQ(Player().prestigeX, multiplier);
    EXPECT_EQ(Player().gold.value, 20);
    EXPECT_TRUE(Player().machineStorage == MachineStorage{});
    EXPECT_TRUE(Player().material == MaterialData{});
    EXPECT_EQ(Player().factoryUpgrade3Level.value, 0);
    // The house level outlives the move, unlike the coins, machines, materials and factory upgrade
    // checked above.
    EXPECT_EQ(Player()._levelMainHouse, 3);
    EXPECT_EQ(Player().gem.value, 100);
}

TEST_F(PrestigeTest, TheNinthStepIsOfferedAsAnEnhanceButStartsOverAndIsTheLast) {
    save.prestigeCount = 8;
    Play({100, 100}, 1e6);
    Confirm();
    game->Wait(8);
    EXPECT_TRUE(Shows("new home"));
    EXPECT_EQ(Player().prestigeCount, 9);
    EXPECT_EQ(Player().gold.value, 20);
    EXPECT_TRUE(Player().machineStorage == MachineStorage{});
    EXPECT_EQ(Ground(), LoadSprite("background10/background"));
    EXPECT_FALSE(prestige::CanStep(Player()));
}

}  // namespace
}  // namespace brevanta
