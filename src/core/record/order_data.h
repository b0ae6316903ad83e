#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record/fields.h"
#include "core/record/materials.h"
#include "engine/base/math.h"

namespace brevanta {

inline constexpr int kCustomerCount = 10;
inline constexpr int kMapCount = 3;
inline constexpr int kMapSlotCount = 3;
inline constexpr int kMostTasks = 6;
inline constexpr int kMostPickupOrders = 5;
/// The ids of delivery orders count up from the number after this.
inline constexpr int kDeliveryIdBase = 1000;

/// One piece of furniture to craft.
struct FactoryOrderTaskData {
    /// The decor identifier with its theme, "Decor_3.18(3)", and without, "Decor_3.18".
    std::string itemId;
    std::string itemRealId;
    MaterialAmounts materials{};
    bool finished = false;
    /// The end of a wait for the piece, as a time text.
    std::string timeDate;

    BREVANTA_RECORD(FactoryOrderTaskData, itemId, itemRealId, materials, finished, timeDate);
};

/// A delivery order or a pickup order.
struct FactoryOrderData : ITracking {
    int id = 0;
    /// From 1 to `kCustomerCount`.
    int customerId = 0;
    double coin = 0;
    int gem = 0;
    int houseValue = 0;
    /// Empty for a pickup order.
    std::string roomName;
    int theme = 0;
    /// True for a delivery order.
    bool shipping = false;
    /// The id of the booster that it pays, if any.
    std::string booster;
    std::string description;
    int map = 1;
    /// The deadline, as a time text. It is set from the seconds of `timeToFinish` when the order is taken.
    std::string finishTimer;
    double timeToFinish = 0;
    std::vector<FactoryOrderTaskData> factoryOrderTaskDatas;

    BREVANTA_RECORD(FactoryOrderData, id, customerId, coin, gem, houseValue, roomName, theme, shipping,
                    booster, description, map, finishTimer, timeToFinish, factoryOrderTaskDatas);
};

/// The three offers of the delivery-order map.
struct MapOrderData {
    /// The fields of one slot.
    struct SlotFields {
        Vec3& position;
        /// None while the slot's pin is hidden.
        std::optional<FactoryOrderData>& order;
        /// The order was taken and given up; its pin stays, locked, until the offers are replaced.
        bool& cancelled;
    };

    /// From 1 to `kMapSlotCount`; any other number throws.
    SlotFields Slot(int number);

    /// When the offers are next replaced, as a time text; at once when it is not set.
    std::string timeRemaining;
    int currentOrder = 0;
    Vec3 vOrder1Position{0};
    Vec3 vOrder2Position{0};
    Vec3 vOrder3Position{0};
    std::optional<FactoryOrderData> order1Data;
    std::optional<FactoryOrderData> order2Data;
    std::optional<FactoryOrderData> order3Data;
    bool order1Cancelled = false;
    bool order2Cancelled = false;
    bool order3Cancelled = false;

    BREVANTA_RECORD(MapOrderData, timeRemaining, currentOrder, vOrder1Position, vOrder2Position,
                    vOrder3Position, order1Data, order2Data, order3Data, order1Cancelled, order2Cancelled,
                    order3Cancelled);
};

}  // namespace brevanta
