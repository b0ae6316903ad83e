/*
 * Loads the customer table on construction, answers look-ups by customer id, and draws random
 * rooms from a style. Ids outside the table get a fallback rather than an error, so the look-ups
 * accept any number.
 */
#include "core/record/order_tables.h"

#include "core/record/order_data.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/base/table.h"

namespace brevanta {

CustomerDataScriptable::CustomerDataScriptable() {
    for (const Table& customer : Table::Load("data/customers.json").List(kCustomerCount)) {
        customerInfos.push_back({LoadSprite(customer["avatar"].String()), customer["name"].String()});
    }
}

SpriteRef CustomerDataScriptable::AvatarOf(int customerId) const {
    // The range is tested before 1 is subtracted; `ssize` is signed, so the comparison with an int
    // stays signed.
    if (customerId < 1 || customerId > std::ssize(customerInfos)) return nullptr;
    return customerInfos[customerId - 1].avatar;
}

std::string CustomerDataScriptable::NameOf(int customerId) const {
    if (customerId < 1 || customerId > std::ssize(customerInfos)) return "Customer";
    return customerInfos[customerId - 1].name;
}

std::string StyleRoomData::GetRoomNameWithRandomIndex() const {
    // The upper bound of `Int` is exclusive: for rooms 1 to 3 it is called with 1 and 4, so that 3
    // can be drawn.
    return nameRoom + std::to_string(Current<Random>().Int(minIndexRoom, maxIndexRoom + 1));
}

StyleRoomData StyleBigRoom::GetRandomStyleRoomData() const {
    return styleRoomDatas.at(Current<Random>().Int(0, static_cast<int>(styleRoomDatas.size())));
}

}  // namespace brevanta
