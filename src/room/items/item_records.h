#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/fields.h"
#include "engine/base/math.h"
#include "room/items/item_types.h"

namespace brevanta {

/// What is saved of a placed item: the document in a `RoomItemData`.
struct ItemData {
    int level = 0;
    Vec3 position{0};
    bool flipX = false;
    /// One for each style.
    std::vector<int> prices;
    bool available = false;
    int flower = 0;
    bool isBase = false;
    bool isFollowBase = false;
    std::string windowName;
    std::string mainName;

    BREVANTA_RECORD(ItemData, level, position, flipX, prices, available, flower, isBase, isFollowBase,
                    windowName, mainName);
};

/// An item's type and numbers, which read "DECOR_3.2".
struct ItemID {
    [[nodiscard]] bool Equals(const ItemID& other) const { return *this == other; }
    [[nodiscard]] std::string Tostring() const;
    /// False for a text of another form; what was read up to the mistake stays.
    bool Parse(std::string_view text);

    bool operator==(const ItemID&) const = default;

    ItemType itemType = ItemType::DECOR;
    int id1 = 1;
    int id2 = 1;
};

/// "(1.5, -2, 0)".
std::string VectorText(Vec3 vector);
/// None for a text of another form.
std::optional<Vec3> GetVector3(std::string_view text);

}  // namespace brevanta
