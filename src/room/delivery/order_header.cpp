#include "room/delivery/order_header.h"

#include "core/record/order_tables.h"
#include "engine/scene/object.h"
#include "shop/boosters.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr double kPerfectFactor = 1.05;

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
    const double factor = isPerfect ? kPerfectFactor : 1;
    orderGoldText->SetText(FormatAmount(order.coin * factor));
    orderHousevalueText->SetText(std::to_string(SaturateToInt(order.houseValue * factor)));
}

}  // namespace brevanta
