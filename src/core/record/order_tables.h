#pragma once

#include <string>
#include <vector>

#include "engine/gfx/sprite.h"

// The authored tables from which an order takes its customer and its room.

namespace brevanta {

struct CustomerInfo {
    SpriteRef avatar;
    /// The first name.
    std::string name;
};

/// The customers of data/customers.json, as `Current<CustomerDataScriptable>()`.
struct CustomerDataScriptable {
    CustomerDataScriptable();

    /// Null for a customer that the table does not have.
    [[nodiscard]] SpriteRef AvatarOf(int customerId) const;
    /// "Customer" for one that the table does not have.
    [[nodiscard]] std::string NameOf(int customerId) const;

    /// Entry i is customer i + 1.
    std::vector<CustomerInfo> customerInfos;
};

/// A family of rooms, numbered from `minIndexRoom` to `maxIndexRoom`.
struct StyleRoomData {
    /// The family's name with one of its numbers behind it.
    [[nodiscard]] std::string GetRoomNameWithRandomIndex() const;

    std::string nameRoom;
    int minIndexRoom = 0;
    int maxIndexRoom = 0;
};

struct StyleBigRoom {
    /// Throws `std::out_of_range` when the style has no family.
    [[nodiscard]] StyleRoomData GetRandomStyleRoomData() const;

    int idStyle = 0;
    std::vector<StyleRoomData> styleRoomDatas;
};

}  // namespace brevanta
