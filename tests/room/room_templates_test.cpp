/*
 * Builds each room from its template and handles its pieces and litter through the pointer, then
 * checks the small room picture. The templates must be defined and the camera placed before a room
 * is made, which the fixture's constructor does. A room is destroyed and a frame run before the
 * next one is made, so that their items don't mix.
 */
#include "scenes/room/room_templates.h"

#include "engine/scene/templates.h"
#include "room/decor.h"
#include "room/items/item_movement.h"
#include "room/items/trash_item.h"
#include "room/items_fixture.h"
#include "room/room_picture.h"

namespace brevanta {
namespace {

/// The camera shows the room as the room scene's does.
class RoomTemplatesTest : public ItemsFixture {
protected:
    RoomTemplatesTest() {
        DefineRoomTemplates();
        camera.viewport = {{0, 1 - kRoomSize.y / kScreenSize.y}, {kRoomSize.x / kScreenSize.x, 1}};
        // Half the view's height in world units; with it, one unit covers kPixelsPerUnit pixels of
        // the screen.
        camera.orthographicSize = kRoomSize.y / 2 / kPixelsPerUnit;
        camera.Owner().SetPosition(kRoomCenter);
    }

    static Object& MakeRoom(const RoomLayout& layout) {
        return *Current<Templates>().Instantiate(RoomTemplatePath(layout.name));
    }
};

TEST_F(RoomTemplatesTest, EveryPieceOfEveryRoomCanBeCarriedToItsSpot) {
    EXPECT_TRUE(IsNear(OnScreen({0, 0}), kScreenSize / 2.f, 0.01f));
    for (const RoomLayout& layout : Current<RoomTable>().rooms) {
        Object& room = MakeRoom(layout);
        for (TrashItem* trash : room.GetAllInChildren<TrashItem>()) trash->Owner().SetActive(false);
        // With the litter hidden and the other pieces locked, the press in the middle of the room
        // can reach only the piece under test.
        for (DecorItem* item : room.GetAllInChildren<DecorItem>()) item->SetNoTouch(true);
        for (const RoomLayout::Piece& piece : layout.pieces) {
            const std::string id = layout.RealId(piece.number);
            auto& item = room.Find(id)->Require<DecorItem>();
            item.SetLevel(3);
            // Levels count from 1 and variants from 0, so level 3 shows variant 2.
            EXPECT_EQ(item.GetSpriteRenderer().sprite, GetDecorSprite(id + "(2)"));

            item.SetNoTouch(false);
            item.Owner().SetPosition(kRoomCenter);
            Carry(item, item.GetOriginPosition() - kCarryOffset);
            EXPECT_LT(item.DistanceFromOrigin(), 0.01f) << id;
            // The pointer, not just the piece, has to stay left of the screen's right edge when
            // the piece reaches its spot.
            EXPECT_TRUE(Current<Input>().Primary().position.x < kScreenSize.x) << id;
            LetGo();
            EXPECT_TRUE(item.IsNoTouch()) << id;
        }
        room.Destroy();
        Frames();
    }
}

TEST_F(RoomTemplatesTest, LitterCanBeTappedThroughAPieceThatWasDroppedOnIt) {
    for (const RoomLayout& layout : Current<RoomTable>().rooms) {
        Object& room = MakeRoom(layout);
        auto& piece = room.Find(layout.RealId(1))->Require<DecorItem>();
        listener.cleared = 0;
        for (const TrashItem* trash : room.GetAllInChildren<TrashItem>()) {
            Frames();
            piece.Owner().SetPosition(trash->Owner().Position());
            // Brings the piece in front of the litter, so the tap lands where the one covers the
            // other.
            piece.Owner().SetWorldDepth(-2.5f);
            piece.ReCalculateOrder();
            Tap(OnScreen(trash->Owner().Position()));
            EXPECT_TRUE(trash->IsClearing()) << trash->Owner().Path();
        }
        EXPECT_EQ(listener.cleared, std::ssize(layout.litter));
        room.Destroy();
        Frames();
    }
}

TEST_F(RoomTemplatesTest, ARoomPictureReplacesTheOneBeforeAndSurvivesAStrangeOrder) {
    Object& content = Object::Create("Content");
    content.SetSize({810, 600});
    EXPECT_TRUE(ShowRoomPicture(content, "LivingRoom1", 0, 1));
    EXPECT_TRUE(ShowRoomPicture(content, "Bedroom2", 17, -4));
    Frames();
    ASSERT_EQ(content.ChildCount(), 1);
    // The picture fills the width of 810 and takes its height of 405 from it, not the 600 of the
    // content.
    EXPECT_TRUE(IsNear(content.Child(0).WorldRect().Size(), {810, 405}));
    EXPECT_FALSE(ShowRoomPicture(content, "../Cellar9", 0, 1));
}

}  // namespace
}  // namespace brevanta
