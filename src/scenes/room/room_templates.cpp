/*
 * Registers one template per room, whose builder turns the room's layout into objects: walls,
 * window, pieces and litter, from the back to the front. A larger depth is farther away, and the
 * constants share out the range among the groups. AddSprite places a picture, and MakeItem makes a
 * touchable item of it. Sprites for the themes are gathered while a room is built, so a later
 * change of theme finds them on the item.
 */
#include "scenes/room/room_templates.h"

#include <fmt/core.h>

#include "engine/scene/templates.h"
#include "room/items/furniture.h"
#include "room/items/trash_item.h"
#include "room/room_manager.h"
#include "room/room_picture.h"
#include "room/room_table.h"
#include "ui/widgets/sprite_outliner.h"

namespace brevanta {
namespace {

// Pieces that are off their spots lie between the furniture and the litter.
constexpr float kWallsDepth = 6;
constexpr float kWindowDepth = 5;
constexpr float kFarthestPieceDepth = 4;
constexpr float kLitterDepth = -8;
constexpr float kGlassBehindFrame = 0.1f;

SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& sprite, Vec2 pixels,
                          float depth) {
    Object& object = parent.AddChild(std::move(name));
    // Layouts give positions in pixels from the parent's origin, while objects are placed in world
    // units.
    object.SetLocalPosition(pixels / kPixelsPerUnit);
    object.SetDepth(depth);
    return object.Add<SpriteRenderer>(LoadSprite(sprite));
}

template <class Kind>
Kind& MakeItem(SpriteRenderer& art) {
    // The collider takes its size from the sprite, so the renderer must already have one when this
    // runs.
    art.Owner().Add<BoxCollider>().FitToSprite();
    Kind& item = art.Owner().Add<Kind>();
    item.itemLevel = 1;
    item.itemSlotSprite = art.sprite;
    return item;
}

void AddWindow(Object& root, const RoomLayout& room) {
    auto& frame =
        MakeItem<DecorItem>(AddSprite(root, "WindowFrame", room.WindowSprite(0), room.window, kWindowDepth));
    // The glass is a child of the frame, so its depth counts from the frame: 0.1 farther back, yet
    // still in front of the walls.
    SpriteRenderer& glass = AddSprite(frame.Owner(), "Window", room.GlassSprite(), {0, 0}, kGlassBehindFrame);
    glass.material = WindowMaterial(1);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        // An entry holds the frame's sprite and then the glass. Only the frame differs between
        // themes; the glass is repeated so that each entry covers both renderers.
        frame.itemLevelSprites.push_back({LoadSprite(room.WindowSprite(theme)), glass.sprite});
    }
    frame.isKeepLayer = true;
    frame.SetNoTouch(true);
}

void AddPieces(Object& root, const RoomLayout& room) {
    const std::shared_ptr<Material> outline = OutlineMaterial(kWhite);
    float depth = kFarthestPieceDepth;
    for (const RoomLayout::Piece& piece : room.pieces) {
        auto& item = MakeItem<DecorItem>(
            AddSprite(root, room.RealId(piece.number), room.PieceSprite(piece.number, 0), piece.at, depth));
        for (int theme = 0; theme < kThemeCount; ++theme) {
            item.itemLevelSprites.push_back({LoadSprite(room.PieceSprite(piece.number, theme))});
        }
        item.moveType = MoveType::MOVEABLE_ALL;
        item.outlineTopMat = outline;
        // Each piece lies a little nearer than the one before, so the order in the layout decides
        // what covers what. Eight pieces get 4, 3.5, 3 and so on down to 0.5; the last one stays
        // above 0. With no pieces the loop body, and with it the division, never runs.
        depth -= kFarthestPieceDepth / static_cast<float>(room.pieces.size());
    }
}

void AddLitter(Object& root, const RoomLayout& room) {
    int place = 0;
    for (const RoomLayout::Litter& litter : room.litter) {
        // Counting starts at 1, and the number in the name equals idTrashPos below.
        const std::string name = fmt::format("Trash_{}", ++place);
        auto& trash = MakeItem<TrashItem>(AddSprite(root, name, litter.sprite, litter.at, kLitterDepth));
        trash.idTrashType = room.number;
        trash.idTrashPos = place;
        // As a decoration that keeps its layer, it stays in front of any piece that is dropped on it.
        trash.itemType = ItemType::DECOR;
        trash.isKeepLayer = true;
    }
}

void BuildRoom(Object& root, const RoomLayout& room) {
    root.SetPosition(kRoomCenter);
    root.Add<RoomManager>().frontWall =
        AddSprite(root, "Walls", room.WallsSprite(), {0, 0}, kWallsDepth).Owner();
    AddWindow(root, room);
    AddPieces(root, room);
    AddLitter(root, room);
}

}  // namespace

void DefineRoomTemplates() {
    for (const RoomLayout& room : Current<RoomTable>().rooms) {
        // The builder keeps a reference to the layout, so the rooms in the table must neither move
        // nor go away while the template can still be used.
        Current<Templates>().Define(RoomTemplatePath(room.name),
                                    [&room](Object& root) { BuildRoom(root, room); });
    }
}

}  // namespace brevanta
