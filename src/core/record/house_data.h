#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/fields.h"

// Houses whose rooms the player keeps decorating, with their customers and missions. None of this is part of
// the player record. A look-up gives the first match, or null.

namespace brevanta {

class Texture;

struct RoomItemData : ITracking {
    std::string itemid;
    /// The item's own JSON document; empty for one that is not available.
    std::string data;
    bool stored = false;
    int adsPrice = 0;
    int nextValue = 0;
    std::string buildTimer;
};

struct HouseRoomData : ITracking {
    RoomItemData* GetRoomItemData(std::string_view id);
    RoomItemData* GetRoomFlowerItemData(std::string_view id);
    RoomItemData* GetRoomPieceItemData(std::string_view id);
    RoomItemData* GetRoomFlowerItemDataStartWith(std::string_view prefix);

    std::string roomid;
    int levelUnlock = 100;
    double itemLowestPrice = 5000;
    std::string offlineTimer;
    std::vector<RoomItemData> roomItemDatas;
    std::vector<RoomItemData> roomFlowerItemDatas;
    std::vector<RoomItemData> roomPieceItemDatas;
};

struct CustomerData {
    int id = 0;
    std::string stayTimer;
    std::string lastRoom;
};

struct CustomerSlotData : ITracking {
    int id = 0;
    std::string refreshTimer;
    int skipCount = 1;
    int customerId = 0;
};

struct OrderData {
    int id = 0;
    std::string finishTimer;
    int customerId = 0;
    bool claimed = false;
    std::vector<bool> taskFinisheds;
    int numberCount = 0;
};

struct MissionData {
    int id = 0;
    std::vector<bool> taskFinisheds;
    int numberCount = 0;
};

struct HouseData {
    HouseRoomData* GetHouseRoomData(std::string_view id);

    std::string houseid;
    bool firstLoad = true;
    std::string offlineTimer;
    std::vector<HouseRoomData> houseRoomDatas;
    std::vector<CustomerData> customers;
    std::vector<OrderData> orders;
};

struct Houses {
    HouseData* GetHouseData(std::string_view id);

    std::vector<HouseData> houseDatas;
};

struct CountBought {
    int id = -1;
    int times = 0;
};

struct TimesBought {
    std::vector<CountBought> counts;
};

struct ScreenShotData {
    std::shared_ptr<Texture> texture;
};

}  // namespace brevanta
