/*
 * Checks how the room layers its items by depth, where a smaller depth is nearer the front, and
 * how a path is found over a grid of costs.
 */
#include "room/items_fixture.h"
#include "room/path_find.h"

namespace brevanta {
namespace {

using RoomManagerTest = ItemsFixture;

TEST_F(RoomManagerTest, AnItemGoesToTheFrontOrTheBackAndTheOthersKeepTheirOrder) {
    // The moved item takes the frontmost or rearmost depth, and those it passes shift by one
    // place: of 0, 1 and 2, the last moved to the front gives 1, 2, 0. Equal depths leave no place
    // to trade, so the moved one goes 0.1 beyond.
    const struct {
        std::vector<float> before;
        int moved;
        bool toFront;
        std::vector<float> after;
    } cases[] = {{{0, 1, 2}, 2, true, {1, 2, 0}},  {{0, 1, 2}, 1, true, {1, 0, 2}},
                 {{0, 0}, 1, true, {0, -0.1f}},    {{5}, 0, true, {5}},
                 {{0, 1, 2}, 0, false, {2, 0, 1}}, {{0, 0}, 1, false, {0, 0.1f}}};
    AddRegistry();
    for (const auto& [before, moved, toFront, after] : cases) {
        std::vector<Item*> items;
        for (const float depth : before) items.push_back(&AddItem<DecorItem>({0, 0}, MoveType::STILL, depth));
        Frames();
        toFront ? items[moved]->ReCalculateOrder() : items[moved]->GoBottomLayer();

        std::vector<float> depths;
        for (Item* item : items) {
            depths.push_back(item->Owner().WorldDepth());
            item->Owner().Destroy();
        }
        EXPECT_EQ(depths, after);
    }

    // A base is never layered itself, yet picking it up moves the others one place back all the same.
    std::vector<float> depths;
    for (const float depth : {0.f, 1.f, 2.f}) AddItem<DecorItem>({0, 0}, MoveType::STILL, depth);
    auto& base = AddItem<DecorItem>({0, 0}, MoveType::STILL, 5);
    base.isBase = true;
    Frames();
    base.ReCalculateOrder();
    for (const Handle<Item>& item : RoomManager::Instance()->roomCanLayerItems) {
        depths.push_back(item->Owner().WorldDepth());
    }
    // The rearmost item has no place behind it and keeps 2.
    EXPECT_EQ(depths, (std::vector<float>{1, 2, 2}));
    EXPECT_EQ(base.Owner().WorldDepth(), 5);
}

TEST(PathFindTest, FindsTheCheapestWayOrNone) {
    using namespace PathFind;
    // A cell's number is its cost, and 0 blocks it. The result leaves out the start and includes
    // the goal; with 5 in the middle, the diagonal detour over (1, 1) is cheaper.
    const auto across = [](int middle, int top) {
        const Grid grid(3, 2, std::vector<std::vector<int>>{{1, 1}, {middle, top}, {1, 1}});
        return Pathfinding::FindPath(grid, {0, 0}, {2, 0});
    };
    const std::vector<Point> straight{{1, 0}, {2, 0}}, around{{1, 1}, {2, 0}};
    EXPECT_EQ(across(1, 1), straight);
    EXPECT_EQ(across(0, 1), around);
    EXPECT_EQ(across(5, 1), around);
    EXPECT_TRUE(across(0, 0).empty());

    const Grid single(1, 1, std::vector<std::vector<bool>>{{true}});
    EXPECT_TRUE(Pathfinding::FindPath(single, {0, 0}, {0, 4}).empty());
}

}  // namespace
}  // namespace brevanta
