/*
 * Builds the picture of a furnished room out of sprites by stacking images: walls first, then
 * glass, window frame and furniture. Paths and places come from the room table, and the glass gets
 * a material that shows a map's view.
 */
#include "room/room_picture.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/record/order_data.h"
#include "engine/base/log.h"
#include "engine/gfx/material.h"
#include "room/room_table.h"
#include "ui/kit/basics.h"

namespace brevanta {

std::shared_ptr<Material> WindowMaterial(int map) {
    const SpriteRef view = LoadSprite(fmt::format("views/view_{}", std::clamp(map, 1, kMapCount)));
    auto material = std::make_shared<Material>("window");
    material->SetTexture("_View", view);
    material->SetVector("_ViewSize", {view->size, 0, 0});
    return material;
}

bool ShowRoomPicture(Object& content, std::string_view roomName, int theme, int map) {
    for (const auto& child : content.Children()) child->Destroy();
    const RoomLayout* room = Current<RoomTable>().Find(roomName);
    if (!room) return false;
    if (theme < 0 || theme >= kThemeCount) theme = 0;

    Object& picture = kit::Picture(content, room->name, room->WallsSprite()).Owner();
    // The smaller ratio keeps the whole room inside. Content of 810 by 810 gives 0.5 and 1, so the
    // picture is scaled by 0.5 to 810 by 405.
    const Vec2 fit = content.Size() / kRoomSize;
    picture.SetScale(std::min(fit.x, fit.y));
    kit::Picture(picture, "Window", room->GlassSprite(), {room->window}).material = WindowMaterial(map);
    kit::Picture(picture, "WindowFrame", room->WindowSprite(theme), {room->window});
    // The table lists pieces from back to front, so this order must be kept.
    for (const RoomLayout::Piece& piece : room->pieces) {
        Log::Info("OrderPreviewPopup ShowPopup Init room items. This is safe work.");
        const Image& image = kit::Picture(picture, room->RealId(piece.number),
                                          room->PieceSprite(piece.number, theme), {piece.at});
        Log::Info("Sprite Name{}", image.sprite->name);
    }
    return true;
}

}  // namespace brevanta
