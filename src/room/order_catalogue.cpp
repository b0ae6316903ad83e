/*
 * Builds the order and style tables from the room table, one style after another. Orders are dealt
 * in rounds, one from each room that still has some.
 */
#include "room/order_catalogue.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/run.h"
#include "room/room_table.h"

namespace brevanta {
namespace {

OrderDecor EntryFor(const RoomLayout& room, const RoomLayout::Order& order) {
    OrderDecor entry{room.name, order.description, {}};
    const std::string theme = order.theme == 0 ? "" : fmt::format("({})", order.theme);
    for (const int piece : order.pieces) {
        // Theme 2 turns an identifier X into X(2). Every piece of an order must exist in its room,
        // for the lookup is dereferenced at once.
        entry.decors.push_back({room.RealId(piece) + theme, room.FindPiece(piece)->factors});
    }
    return entry;
}

StyleRoomData FamilyOf(const RoomLayout& room) {
    // The name must end in its number: Attic12 with number 12 loses two characters and gives
    // Attic.
    const std::size_t digits = std::to_string(room.number).size();
    return {room.name.substr(0, room.name.size() - digits), room.number, room.number};
}

}  // namespace

OrderDecorScriptable::OrderDecorScriptable() {
    for (int style = 1; style <= kRoomStyleCount; ++style) {
        std::vector<const RoomLayout*> rooms = Current<RoomTable>().OfStyle(style);
        for (std::size_t turn = 0; !rooms.empty(); ++turn) {
            // Rooms that have run out leave first, which keeps the index below in range. Two
            // orders in A and one in B come out as A0, B0, A1.
            std::erase_if(rooms, [turn](const RoomLayout* room) { return turn >= room->orders.size(); });
            for (const RoomLayout* room : rooms) orderDecors.push_back(EntryFor(*room, room->orders[turn]));
        }
    }
}

StyleTable::StyleTable() {
    for (int style = 1; style <= kRoomStyleCount; ++style) {
        StyleBigRoom& entry = styleBigRooms.emplace_back();
        entry.idStyle = style;
        for (const RoomLayout* room : Current<RoomTable>().OfStyle(style)) {
            entry.styleRoomDatas.push_back(FamilyOf(*room));
        }
    }
}

}  // namespace brevanta
