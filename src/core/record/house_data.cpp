/*
 * Searches the house lists from front to back by id or by prefix. The results point into the
 * vectors, so a caller can change an entry in place, but must not keep the pointer once that list
 * may have grown or lost entries.
 */
#include "core/record/house_data.h"

#include <algorithm>

namespace brevanta {
namespace {

template <class T, class Matches>
T* First(std::vector<T>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// The member pointer selects which string is the id, so one search serves items, rooms and houses.
template <class T>
T* FirstWith(std::vector<T>& list, std::string T::*field, std::string_view id) {
    return First(list, [&](const T& entry) { return entry.*field == id; });
}

}  // namespace

RoomItemData* HouseRoomData::GetRoomItemData(std::string_view id) {
    return FirstWith(roomItemDatas, &RoomItemData::itemid, id);
}

RoomItemData* HouseRoomData::GetRoomFlowerItemData(std::string_view id) {
    return FirstWith(roomFlowerItemDatas, &RoomItemData::itemid, id);
}

RoomItemData* HouseRoomData::GetRoomPieceItemData(std::string_view id) {
    return FirstWith(roomPieceItemDatas, &RoomItemData::itemid, id);
}

// The order of the list decides between several matches: the prefix "a1" fits both "a1" and "a12",
// and the earlier entry wins. An empty prefix fits the first flower.
RoomItemData* HouseRoomData::GetRoomFlowerItemDataStartWith(std::string_view prefix) {
    return First(roomFlowerItemDatas,
                 [&](const RoomItemData& item) { return item.itemid.starts_with(prefix); });
}

HouseRoomData* HouseData::GetHouseRoomData(std::string_view id) {
    return FirstWith(houseRoomDatas, &HouseRoomData::roomid, id);
}

HouseData* Houses::GetHouseData(std::string_view id) {
    return FirstWith(houseDatas, &HouseData::houseid, id);
}

}  // namespace brevanta
