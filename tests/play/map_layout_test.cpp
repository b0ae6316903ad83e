/*
 * Checks that the factory's controls stay usable under a HUD with every listed place taken.
 * HudAreas turns the HUD's places into padded rectangles, IsClear tests one control against them
 * and the screen's edges, and CanBePannedClear repeats that test over a grid of camera positions.
 * The cases run on the map of each prestige count given at the end, with all eight machines in
 * play.
 */
#include <algorithm>

#include "engine/gfx/canvas.h"
#include "engine/widgets/button.h"
#include "factory/factory_manager.h"
#include "factory/house/main_house.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/map_table.h"
#include "play/factory_test.h"
#include "scenes/factory/hud.h"

namespace brevanta {
namespace {

/// The least room between a control and the HUD, in pixels.
constexpr float kGap = 10;

/// Every place of the HUD, as if all were taken.
std::vector<Rect> HudAreas() {
    using namespace hud;
    std::vector places{kLevel,           kCoins,        kGems,           kStorage, kProfile, kLeaderboard,
                       kSettings,        kQuest,        kShop,           kMap,     kOrders,  kBoosters,
                       kFactoryUpgrades, kAchievements, kRunningBoosters};
    for (int slot = 0; slot < kSideSlotCount; ++slot) places.push_back(SideSlot(slot));
    std::vector<Rect> areas;
    for (const kit::Place& place : places) {
        // The anchor is a fraction of the screen and the offset is in pixels. Adding the gap twice
        // to the size leaves it once on each side, so a place of 100 by 40 blocks 120 by 60.
        areas.push_back(Rect::Around(place.anchor * kScreenSize + place.at, place.size + 2 * kGap));
    }
    return areas;
}

bool IsClear(const Object* control) {
    const Rect rect = ScreenRect(*control);
    // A rectangle equals its intersection with the screen only if no part of it sticks out.
    return rect.Intersection({{0, 0}, kScreenSize}) == rect &&
           std::ranges::none_of(HudAreas(), [&](const Rect& area) { return area.Overlaps(rect); });
}

std::array<const Object*, 4> ControlsOf(int id) {
    FactoryMachine& machine = FactoryManager::Instance()->Machine(id);
    return {&machine.Owner(), &machine.collector->resultImage->Owner(),
            &machine.purchase->upgradeButton->Owner(), &machine.purchase->buyMachineButton->Owner()};
}

// Tries 9 by 9 camera positions spread evenly over the permitted range, where step 4 of 8 is the
// middle. The four controls must be clear at the same position, not each at one of its own. The
// camera stays where the search ended.
bool CanBePannedClear(int id) {
    constexpr int kSteps = 8;
    CameraPanning& panning = *CameraPanning::INSTANCE();
    const Rect reach = panning._clampCameraPos;
    for (int x = 0; x <= kSteps; ++x) {
        for (int y = 0; y <= kSteps; ++y) {
            panning.Owner().SetPosition(reach.min + reach.Size() * Vec2{x, y} / Vec2{kSteps});
            if (std::ranges::all_of(ControlsOf(id), IsClear)) return true;
        }
    }
    return false;
}

/// All eight machines, on the map of the prestige count that is the parameter.
class MapLayoutTest : public FactoryTest, public testing::WithParamInterface<int> {
    void SetUp() override {
        save.prestigeCount = GetParam();
        Play({1, 1, 1, 1, 1, 1, 1, 1});
        // Stops the case if loading changed the count, since the layout would then be that of
        // another map.
        ASSERT_EQ(Player().prestigeCount, GetParam());
    }
};

TEST_P(MapLayoutTest, AFullHudLeavesTheFirstMachinesClearAndTheOthersWithinReach) {
    for (const char* part : {"Walls", "Signs/_buttonUpgradeMainHouse"}) {
        EXPECT_TRUE(IsClear(MainHouse::Instance()->Owner().Find(part))) << part;
    }
    // These are checked at the camera's starting position, so they must come before the panning
    // below moves it.
    for (int id = 1; id <= 4; ++id) {
        for (const Object* control : ControlsOf(id)) EXPECT_TRUE(IsClear(control)) << control->Path();
    }
    for (int id = 5; id <= kMaterialCount; ++id) EXPECT_TRUE(CanBePannedClear(id)) << id;
}

TEST_P(MapLayoutTest, NoBubbleOrLevelButtonOverlapsAnother) {
    std::vector<const Object*> signs;
    for (const auto& machine : FactoryManager::Instance()->factoryMachines) {
        signs.push_back(&machine->collector->resultImage->Owner());
        signs.push_back(&machine->purchase->upgradeButton->Owner());
    }
    // World rectangles are compared, so the result does not depend on the camera. Each pair comes
    // up twice, which is harmless, and a sign is not compared with itself.
    for (const Object* a : signs) {
        for (const Object* b : signs) {
            EXPECT_TRUE(a == b || !a->WorldRect().Overlaps(b->WorldRect()))
                << a->Path() << " and " << b->Path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapLayoutTest, testing::Values(0, kPrestigesPerMap, 2 * kPrestigesPerMap));

}  // namespace
}  // namespace brevanta
