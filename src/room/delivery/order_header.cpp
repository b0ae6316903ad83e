#include "room/delivery/order_header.h"

#include "core/record/order_tables.h"
#include "engine/scene/object.h"
#include "shop/boosters.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr double kPerfectFactor = 1.05;
/// House value is reckoned in single precision.
constexpr float kPerfectHouseValueFactor = 1.05f;

}  // namespace

void OrderHeader::Show(const FactoryOrderData& order) const {
    const auto& customers = Current<CustomerDataScriptable>();
    if (const SpriteRef avatar = customers.AvatarOf(order.customerId)) orderAvatar->sprite = avatar;
    customerText->SetText(customers.NameOf(order.customerId));
    ShowTotals(order, false);

    orderGemText->SetText(std::to_string(order.gem));
    orderGemText->Owner().Parent()->SetActive(order.gem > 0);
    orderBoosterImage->sprite = BoosterPicture(KindOfBooster(order.booster));
    orderBoosterImage->Owner().SetActive(!order.booster.empty());
}

void OrderHeader::ShowTotals(const FactoryOrderData& order, bool isPerfect) const {
    orderGoldText->SetText(FormatAmount(isPerfect ? order.coin * kPerfectFactor : order.coin));
    const float houseValue = static_cast<float>(order.houseValue);
    orderHousevalueText->SetText(
        std::to_string(SaturateToInt(isPerfect ? houseValue * kPerfectHouseValueFactor : houseValue)));
}

}  // namespace brevanta
