/*
 * Covers the buildings that money raises: the main house, paid in gems, and the factory upgrades,
 * paid in coins, together with plants that lean in the wind. Balances are set to a price or just
 * under it, so that a purchase succeeds or fails by a single unit. The tables count from 0 while
 * the upgrade names count from 1, so upgrade 3 is found at index 2.
 */
#include "engine/gfx/material.h"
#include "engine/scene/world.h"
#include "factory/building_table.h"
#include "factory/factory_manager.h"
#include "factory/house/main_house_popups.h"
#include "factory/top_bar.h"
#include "factory/upgrades/factory_upgrade.h"
#include "factory/upgrades/upgrade_factory_popup.h"
#include "factory/wind/foliage_waver.h"
#include "factory/wind/weather_data.h"
#include "play/factory_test.h"

namespace brevanta {
namespace {

class BuildingsTest : public FactoryTest {
protected:
    UpgradeFactoryPopup& OpenUpgrades() {
        TapAndWait("shopButton");
        TapAndWait("upgradeToggle");
        return *UpgradeFactoryPopup::Instance();
    }
    static void SetCoins(double coins) {
        // The value is written directly, so the tracking has to be told; the notices and arrows
        // depend on it.
        Player().gold.value = coins;
        Tracking().UpdateObject(Player().gold);
    }
    static const BuildingTable& Prices() { return Current<BuildingTable>(); }
};

TEST_F(BuildingsTest, TheMainHouseIsRaisedWithGemsUpToItsTop) {
    save._levelMainHouse = 3;
    Play();
    const auto& gems = Prices().mainHouseGems;
    // The index is the current level: gems[3] pays for going from 3 to 4. One gem less must leave
    // the level at 3.
    Player().gem.value = gems[3] - 1;
    const UpgradeMainHousePopup& offer = *Controller().mainHousePopups->upgradeMainHousePopup;
    TapAndWait("_buttonUpgradeMainHouse");
    EXPECT_TRUE(Shows("Lv.3") && IsCameraLocked());
    EXPECT_FLOAT_EQ(offer._imageCurrentLevelMainHouse->Owner().Scale().x, 0.6f);
    EXPECT_TRUE(offer._imageThemeUnlock[3]->IsActive());
    TapAndWait("_buttonAceptUpgradeMainHouse");
    EXPECT_EQ(Player()._levelMainHouse, 3);
    TapAndWait("upgradeMainHousePopup/Panel/closeButton");

    // Covers both steps and 9000 more, so the rest shows that exactly the two prices were taken.
    Player().gem.value = gems[3] + gems[4] + 9000;
    // From here the popup is opened by tapping the house itself, the other way in.
    for (int level : {4, 5}) {
        TapAndWait("MainHouse/Walls");
        TapAndWait("_buttonAceptUpgradeMainHouse");
        TapAndWait("_buttonOK");
        EXPECT_EQ(Player()._levelMainHouse, level);
        EXPECT_FALSE(IsCameraLocked());
    }
    EXPECT_EQ(Controller().topBar->gemText->GetText(), "9000");

    TapAndWait("_buttonUpgradeMainHouse");
    TapAndWait("_buttonAceptUpgradeMainHouse");
    EXPECT_TRUE(Shows("MAX"));
    // At the top, accepting takes nothing, though 9000 gems are there.
    EXPECT_EQ(Player().gem.value, 9000);
    EXPECT_TRUE(offer._imageMainHouseInUpgradePopups[4]->IsActive());
    EXPECT_TRUE(std::ranges::none_of(offer._imageThemeUnlock, &Object::IsActive));
}

TEST_F(BuildingsTest, AnUpgradeIsBuiltAndRaisedOnlyWhenTheCoinsCoverIt) {
    Play();
    UpgradeFactoryPopup& popup = OpenUpgrades();
    const Image& building = FactoryManager::Instance()->factoryUpgrades[2]->Owner().Require<Image>();
    const BuildingTable::Upgrade& price = Prices().upgrades[2];
    EXPECT_TRUE(popup.factoryUpgradeNotice->IsActive());
    EXPECT_FALSE(popup.factoryUpgradeArrow->IsActive() || building.IsEnabled());

    SetCoins(price.buyCost - 1);
    // Taken after the coins are set, so the comparison shows that a refused purchase changes
    // nothing at all in the player's data.
    const PlayerData before = Player();
    popup.Buy(3);
    EXPECT_TRUE(Player() == before);

    SetCoins(price.buyCost);
    EXPECT_TRUE(popup.factoryUpgradeArrow->IsActive());
    TapAndWait("buyUpgrade3Button");
    EXPECT_EQ(Player().gold.value, 0);
    EXPECT_EQ(Player().houseValue.value, 31);
    EXPECT_TRUE(building.IsEnabled());
    EXPECT_FALSE(popup.factoryUpgradeNotice->IsActive());
    // No coins are left after buying, so this must leave the level at 1.
    popup.Upgrade(3);
    EXPECT_EQ(Player().factoryUpgrade3Level.value, 1);

    // This one upgrade starts a power higher.
    SetCoins(double{price.initCost} * price.costCoefficient + 7);
    TapAndWait("upgrade3Button");
    // The price is a floating-point product, so the remaining 7 is compared with a tolerance.
    EXPECT_NEAR(Player().gold.value, 7, 1e-6);
    // For comparison, upgrade 1 at level 1 costs its initial price, with no coefficient applied.
    EXPECT_EQ(Prices().UpgradeCost(1, 1), Prices().upgrades[0].initCost);

    // Slid out, and back in its place when it is shown again.
    const Vec2 rest = popup.view->Child(0).AnchoredPosition();
    popup.ClosePopup();
    // Gives the popup time to slide out before it counts as closed.
    game->Wait(0.6);
    EXPECT_FALSE(popup.IsShowing());
    popup.ShowPopup();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(popup.view->Child(0).AnchoredPosition(), rest);
}

TEST_F(BuildingsTest, AnUpgradeGrowsNewPicturesAndStopsAtItsTop) {
    save.prestigeCount = 4;
    save.factoryUpgrade1Level.value = 1;
    // So many coins that the price never stops an upgrade; only the top level does.
    Play({}, 1e30);
    const UpgradeFactoryPopup& popup = OpenUpgrades();
    EXPECT_TRUE(Shows("-2.4%") && Shows("+1.5%") && Shows("+2%"));

    // From level 1 the top takes maxLevel - 1 taps, so the last three must do nothing.
    for (int tap = 0; tap < Prices().maxLevel + 2; ++tap) game->Tap("upgrade1Button");
    EXPECT_EQ(Player().factoryUpgrade1Level.value, Prices().maxLevel);
    EXPECT_TRUE(Shows("MAX LEVEL"));
    EXPECT_TRUE(Sent("UpgradeCost_Max_Map2"));
    EXPECT_TRUE(popup.cards[0].upgradeNewSkin);
    EXPECT_EQ(popup.cards[0].upgradeImage->sprite, LoadSprite("factory/upgrade1_3"));
    const auto counter = std::ranges::find(Player().achievements, "UpgradeGarden1", &AchievementData::id);
    // Guards the dereference below.
    ASSERT_NE(counter, Player().achievements.end());
    // Only taps that raised the level count: reaching 10 from 1 would give 9.
    EXPECT_EQ(counter->count, Prices().maxLevel - 1);
}

TEST_F(BuildingsTest, PlantsLeanWithTheWindWithinTheirLimitAndRestWithoutIt) {
    Play();
    const Object& plant = Current<World>().FindFirst<FoliageWaver>()->Owner();
    // Reads the lean from the material, where the shader takes it.
    const auto lean = [&] { return plant.Require<Image>().material->GetVector("_FoliageRotation").z; };
    EXPECT_GT(lean(), 0);

    WeatherData::Instance()->windProperties->ResetProperties({}, {-50, 0}, {-50, 0});
    game->Wait(2);
    // A wind of -50 is far beyond the limit, so the lean stops at -0.04, its sign following the
    // wind.
    EXPECT_FLOAT_EQ(lean(), -0.04f);

    WeatherData::Instance()->activateWind = false;
    // The plant eases back instead of snapping upright, so it needs time to come to rest.
    game->Wait(8);
    EXPECT_NEAR(lean(), 0, 1e-6);
}

}  // namespace
}  // namespace brevanta
