/*
 * Exercises the items of a room through the pointer: tapping, carrying, snapping, resting on
 * surfaces, falling onto targets, clearing litter, and saving. A test adds an item and sets its
 * fields before it presses or runs frames, because the item's first frame already acts on them.
 * Pointer positions are in screen pixels and item positions in world units, with OnScreen between
 * them. What the items report is collected by the fixture's listener, whose counters add up over a
 * whole test.
 */
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/widgets/pointer.h"
#include "platform/preferences.h"
#include "room/items/interact_item.h"
#include "room/items/item_movement.h"
#include "room/items/item_records.h"
#include "room/items/shop_block_button.h"
#include "room/items/surface.h"
#include "room/items/trash_item.h"
#include "room/items_fixture.h"

namespace brevanta {
namespace {

using ItemTest = ItemsFixture;

TEST_F(ItemTest, APressIsATapOrADragOrNeither) {
    auto& item = AddItem<DecorItem>({0, 0}, MoveType::MOVEABLE_ALL);
    int taps = 0;
    item.onTap.Bind([&taps] { ++taps; });
    const Vec2 center = OnScreen({0, 0});

    // Nine pixels of movement are still a tap.
    Drag(center, center + Vec2(9, 0), 3);
    EXPECT_EQ(taps, 1);

    // The first move already leaves the item.
    Press(center);
    MoveTo(center + Vec2(200, 0));
    MoveTo(center);
    Release(center);

    listener.isReceiptShowing = true;
    Tap(center);
    listener.isReceiptShowing = false;
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(listener.drops, 0);

    // Under the interface, only what that passes on arrives.
    Object::Create("Cover").Add<Canvas>().Owner().Add<Image>().catchesPointer = true;
    Tap(center);
    PointerRouter::SendClick(item.Owner());
    EXPECT_EQ(taps, 2);
}

TEST_F(ItemTest, APieceDroppedNearItsSpotSnapsAndCannotBeMovedAgainByEitherPath) {
    auto& item = AddItem<DecorItem>({2, 1}, MoveType::MOVEABLE_ALL, 3);
    // The target is reduced by kCarryOffset because a carried item hangs at that offset from the
    // pointer. From its spot at (2, 1), x = 3.02 is 1.02 away and too far to snap, while 2.98
    // further down is 0.98 away and close enough. The meter falls with the distance: 1 - 1.02 /
    // 5.4 is about 0.81.
    Carry(item, Vec2(3.02f, 1) - kCarryOffset);
    EXPECT_FALSE(listener.isSafe);
    EXPECT_NEAR(listener.meter, 1 - 1.02 / 5.4, 0.001);
    MoveTo(OnScreen({40, 0}));
    LetGo();
    EXPECT_TRUE(IsNear(item.Owner().Position(), {3.02f, 1})) << "it keeps the last place that was in view";

    item.Owner().SetDepth(-2.5f);
    Carry(item, Vec2(2.98f, 1) - kCarryOffset);
    EXPECT_TRUE(listener.isSafe);
    LetGo();
    EXPECT_EQ(item.Owner().WorldDepth(), 3);

    Carry(item, {-4, 0});
    LetGo();
    // The second path is the events sent straight to the item; after the snap neither path moves
    // it or adds to the two drops.
    PointerRouter::SendBeginDrag(item.Owner(), {.position = {300, 300}});
    Frames();
    PointerRouter::SendEndDrag(item.Owner(), {});
    EXPECT_TRUE(IsNear(item.Owner().Position(), {2, 1}));
    EXPECT_EQ(listener.drops, 2);
}

TEST_F(ItemTest, DragEventsThatTheInterfacePassesOnMoveItToo) {
    auto& item = AddItem<PieceItem>({0, 0}, MoveType::MOVEABLE_RANGE);
    PointerRouter::SendBeginDrag(item.Owner(), {.position = OnScreen({0, 0})});
    PointerRouter::SendDrag(item.Owner(), {.position = OnScreen({20, 2})});
    Frames();
    PointerRouter::SendEndDrag(item.Owner(), {});
    EXPECT_TRUE(IsNear(item.Owner().Position(), {9.6f, 3}));
    EXPECT_EQ(listener.drops, 1);
}

TEST_F(ItemTest, AnItemOnSurfacesStaysWhereItFitsAndTurnsWithTheWall) {
    RoomManager& room = AddRegistry();
    room.rightWall = Object::Create("Wall").Add<BoxCollider>(Vec2(3, 3)).Owner();
    room.rightWall->SetPosition({5, 0});
    room.rightWall->tag = "RightWall";
    auto& item = AddItem<DecorItem>({0, 0}, MoveType::MOVEABLE_BASE);
    item.baseType = BaseType::RIGHTWALL | BaseType::FLOOR;

    // The wall reaches from x = 3.5 to 6.5 and the item is one unit wide. At 3.9 its left edge is
    // at 3.4 and sticks out, so it stays behind; at 4.1 the edge is at 3.6 and it fits.
    Carry(item, {3.9f, 0});
    EXPECT_TRUE(IsNear(item.Owner().Position(), {0, 0}));
    EXPECT_FALSE(item.GetSpriteRenderer().flipX);
    MoveTo(OnScreen({4.1f, 0}));
    EXPECT_TRUE(IsNear(item.Owner().Position(), {4.1f, 0}));
    EXPECT_TRUE(item.GetSpriteRenderer().flipX);
}

TEST_F(ItemTest, ItsFirstFrameShowsItsStyleAndFitsItsCollider) {
    const std::vector<ItemLevelSprite> styles{{Square(120)}, {Square(200)}};
    const SpriteRef slot = Square(50);
    // A hundred pixels make one unit: the 50-pixel slot shows at level 0 as 0.5, the 200-pixel
    // style at level 2 as 2. Level 1 is expected at 1, not at the 1.2 of a 120-pixel style, and
    // level 3, which has no style, keeps the width of 1 that AddItem gave it.
    const std::pair<int, float> widthAtLevel[] = {{0, 0.5f}, {1, 1}, {2, 2}, {3, 1}};
    for (const auto& [level, width] : widthAtLevel) {
        auto& item = AddItem<DecorItem>({0, 0});
        item.itemLevelSprites = styles;
        item.itemSlotSprite = slot;
        item.itemLevel = level;
        Frames();
        EXPECT_FLOAT_EQ(item.Edges().Size().x, width) << level;
    }
    EXPECT_EQ(log.Count("Can't change sprite because: itemLevel = 3 and itemLevelSprites.Length = 2"), 1);
}

TEST_F(ItemTest, AFlowerShowsItsRangeWhileItIsDragged) {
    auto& flower = AddItem<FlowerItem>({1, 1}, MoveType::MOVEABLE_RANGE);
    flower.moveRangeMin = {-1, 0};
    // A height of 0.0005 counts as none, so the range is drawn as a line with two ends.
    flower.moveRangeMax = {2, 0.0005f};
    const auto& line = flower.Owner().AddChild("Range").Add<LineRenderer>();
    Carry(flower, {5, 0});
    EXPECT_TRUE(line.IsLive());
    EXPECT_EQ(line.points.size(), 2u);
    LetGo();
    EXPECT_FALSE(line.IsLive());
}

TEST_F(ItemTest, ALooseThingFallsOntoItsBlinkingTargetAndInteractsWithAnother) {
    auto& bed = AddItem<DecorItem>({4, -2});
    bed.Owner().tag = "Bed";
    auto& bottle = AddItem<InteractItem>({0, 3}, MoveType::MOVEABLE_ALL);
    bottle.targetTag = TargetTag::Bed | TargetTag::Wardrobe;
    bottle.interactTag = TargetTag::Cup;
    Object& spout = bottle.Owner().AddChild("Spout");
    spout.Add<CircleCollider>(0.1f);
    spout.Add<InteractPoint>();

    Carry(bottle, Vec2(4, 3) - kCarryOffset);
    Wait(0.4);
    EXPECT_LT(bed.GetSpriteRenderer().color.a, 0.6f);
    LetGo();
    EXPECT_EQ(bed.GetSpriteRenderer().color.a, 1);
    Wait(3);
    // The bed's top is at -2 + 0.5 = -1.5, and the bottle's centre rests half a unit above it, at
    // -1.
    EXPECT_NEAR(bottle.Owner().Position().y, -1, 0.15);
    EXPECT_EQ(bottle.currentTargetTransfrom, &bed.Owner());

    // The cup appears right on the bottle, and all the handlers write into one string, so the
    // comparison checks their order as well as that each ran once.
    auto& cup = AddItem<InteractItem>(bottle.Owner().Position());
    cup.Owner().tag = "Cup";
    std::string story;
    cup.onStartInteract.Bind([&story] { story += "cup "; });
    bottle.onStartInteract.Bind([&story] { story += "bottle "; });
    bottle.onEndInteract.Bind([&story] { story += "parted"; });
    Wait(1);
    EXPECT_EQ(story, "cup bottle parted");
}

TEST_F(ItemTest, LitterCountsOnceAtTheTapAndThenFadesAway) {
    // A handle, since the item is destroyed after the fade and a reference would then dangle.
    const Handle<TrashItem> trash = AddItem<TrashItem>({0, 0});
    trash->idTrashType = 3;
    trash->idTrashPos = 7;
    Tap(OnScreen({0, 0}));
    EXPECT_EQ(listener.cleared, 1);
    Tap(OnScreen({0, 0}));
    trash->OnTap();
    Wait(0.45);
    EXPECT_NEAR(trash->GetSpriteRenderer().color.a, 0.55, 0.15);
    Wait(1);
    EXPECT_FALSE(trash);
    EXPECT_EQ(listener.cleared, 1);
    // The key is made of the type and the place, and the default of -1 tells a stored 0 from no
    // entry.
    EXPECT_EQ(Current<Preferences>().GetInt("TrashType_3_7", -1), 0);
}

TEST_F(ItemTest, ABinLightsUpWhileLitterIsDraggedOverIt) {
    auto& bin = AddItem<TrashBinItem>({4, 0}, MoveType::STILL, 1);
    bin.Owner().tag = TrashBinItem::kTag;
    bin.materialTouched = std::make_shared<Material>();
    auto& trash = AddItem<TrashItem>({0, 0}, MoveType::MOVEABLE_ALL);

    Carry(trash, Vec2(4, 0) - kCarryOffset);
    Wait(0.1);
    EXPECT_EQ(bin.GetSpriteRenderer().material, bin.materialTouched);
    LetGo();
    Wait(0.1);
    EXPECT_FALSE(bin.GetSpriteRenderer().material);
    Tap(OnScreen({4, 0}));
    EXPECT_EQ(listener.cleared, 0);

    trash.SaveData();
    // Moving it back to its origin first makes sure that the place comes from the saved record.
    trash.GoOrg();
    trash.LoadData();
    EXPECT_TRUE(IsNear(trash.Owner().Position(), {4, 0}));
}

TEST_F(ItemTest, ShopBlocksStartHiddenAndFollowNoPressOnALockedItem) {
    auto& item = AddItem<DecorItem>({0, 0});
    Object& block = item.Owner().AddChild("Block");
    block.SetPosition({3, 0});
    block.Add<BoxCollider>();
    const auto& button = block.Add<ShopBlockButton>();
    auto& editMode = Object::Create("EditMode").Add<RoomEditMode>();
    Frames();
    EXPECT_FALSE(block.IsActive() || editMode.GetIsEditMode());

    editMode.SwitchEditMode();
    for (const bool isLocked : {false, true}) {
        item.SetNoTouch(isLocked);
        Press(OnScreen({3, 0}));
        Frames();
        EXPECT_EQ(button.bPress, !isLocked);
        LetGo();
    }
}

TEST_F(ItemTest, ACustomSurfaceGivesItsTexturesToTheSharedMaterial) {
    const auto shared = std::make_shared<Material>("surface");
    Object& floor = Object::Create("Floor");
    floor.Add<MeshRenderer>().material = shared;
    Base& base = floor.Add<Base>();
    base.IsCustomMaterial = true;
    base.mainTexture = Square();
    base.parternTexture = Square();
    Frames();
    EXPECT_EQ(shared->GetTexture("_MainTex"), base.mainTexture);
    EXPECT_EQ(shared->GetTexture("_Tex1"), base.parternTexture);
}

TEST_F(ItemTest, ItsRecordHoldsTheAppliedStyleAndARoundedPosition) {
    auto& item = AddItem<DecorItem>({1.23456f, -2});
    item.itemLevelSprites = {{LoadSprite("kit/icon/coin")}, {LoadSprite("kit/icon/gem"), nullptr, 40}};
    item.SetLevel(1);
    item.SaveData();
    EXPECT_EQ(item.roomItemDataRef->data, "");

    item.isAvailable = true;
    // Style 2 is only tried on, so the record still names the sprite of level 1.
    item.SetTempSpriteIndex(2);
    item.SaveData();
    const auto saved = FromDocument<ItemData>(item.roomItemDataRef->data);
    EXPECT_EQ(saved.position, Vec3(1.235f, -2, 0));
    EXPECT_EQ(saved.prices, (std::vector{0, 40}));
    EXPECT_EQ(saved.mainName, "icon/coin");

    // The override holds for one load: the first yields a stored item, the second no longer does.
    item.overrideStored = 1;
    item.LoadData();
    EXPECT_TRUE(item.isStored);
    item.LoadData();
    EXPECT_FALSE(item.isStored);
}

TEST_F(ItemTest, IdentifiersAndVectorsAreReadBackAndNonsenseIsRefused) {
    const ItemID piece{ItemType::PIECE, 12, 1};
    ItemID id;
    EXPECT_EQ(piece.Tostring(), "PIECE_12.1");
    EXPECT_TRUE(id.Parse("PIECE_12.1") && id.Equals(piece));
    EXPECT_FALSE(id.Parse("DECOR_3"));
    // The refused text has still overwritten the type and the number, so a failed Parse doesn't
    // leave the identifier as it was.
    EXPECT_EQ(id.Tostring(), "DECOR_3.1");
    for (const char* text : {"", "_", "SOFA_1.1", "(1, 2)", "(1, x, 3)", "(nan, 0, 0)"}) {
        EXPECT_FALSE(id.Parse(text) || GetVector3(text)) << text;
    }
}

}  // namespace
}  // namespace brevanta
