#include "core/record/order_tables.h"

#include "engine/base/random.h"
#include "engine/base/run.h"

namespace brevanta {

SpriteRef CustomerDataScriptable::AvatarOf(int customerId) const {
    if (customerId < 1 || customerId > std::ssize(customerInfos)) return nullptr;
    return customerInfos[customerId - 1].avatar;
}

std::string StyleRoomData::GetRoomNameWithRandomIndex() const {
    return nameRoom + std::to_string(Current<Random>().Int(minIndexRoom, maxIndexRoom + 1));
}

StyleRoomData StyleBigRoom::GetRandomStyleRoomData() const {
    return styleRoomDatas.at(Current<Random>().Int(0, static_cast<int>(styleRoomDatas.size())));
}

}  // namespace brevanta
