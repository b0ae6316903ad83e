#include "room/delivery/order_reward.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "orders/order_rules.h"
#include "orders/supplies.h"
#include "shop/achievements.h"
#include "shop/boosters.h"
#include "ui/duration_text.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

int WithBonus(int amount, float percent) {
    return SaturateToInt(static_cast<double>(amount) + WholeBonusOn(amount, percent));
}

std::string BonusLine(const std::string& bonus, float percent) {
    return fmt::format("+{} ({:.1f}%)", bonus, percent);
}

void CountDelivery(ServiceCenter& hub, PlayerData& player) {
    ++player.totalOrderFinish;
    player.currentInListOrder = 0;
    if (hub.GetFameCountInCurrentPrestige() < hub.GetCurrentPrestigeStep()) {
        ++player.fameCount;
    } else {
        player.isOverPrestige = true;
    }
    ++player.currentMapOrder;
    player.isViewOrder = false;
}

void Pay(PlayerData& player, const FactoryOrderData& order, float percent) {
    player.gold.value += order.coin + BonusOn(order.coin, percent);
    player.gem.value = SaturateToInt(static_cast<double>(player.gem.value) + WithBonus(order.gem, percent));
    if (const Booster* row = Current<BoosterScriptable>().Find(order.booster)) {
        BoosterData& card = player.haveBoosters.emplace_back(OwnedBooster(*row));
        card.dRemainingSeconds = WithBonus(row->time, percent);
        card.timeRemaining = TimeFromNow(card.dRemainingSeconds);
    }
}

void ReportDelivery(ServiceCenter& hub, const PlayerData& player) {
    hub.AnalyticTracking(fmt::format("Delivery_Order_Completed_{:03}", player.totalOrderFinish));
    hub.AnalyticTracking(fmt::format("Delivery_Order_Completed_{}_{:03}", StepLabel(player.prestigeCount),
                                     player.totalOrderFinish));
}

}  // namespace

// A hundredth has no exact binary form: multiplying by it would make a quarter of 1000 come out as 249.
double BonusOn(double amount, float percent) {
    return amount * percent / 100;
}

int WholeBonusOn(int amount, float percent) {
    return SaturateToInt(BonusOn(amount, percent));
}

std::string BonusText(float percent) {
    return fmt::format("+{}%", percent);
}

RewardLines CoinLines(double coin, float percent) {
    const double bonus = BonusOn(coin, percent);
    return {FormatAmount(coin), BonusLine(FormatAmount(bonus), percent), FormatAmount(coin + bonus)};
}

RewardLines GemLines(int gem, float percent) {
    return {std::to_string(gem), BonusLine(std::to_string(WholeBonusOn(gem, percent)), percent),
            std::to_string(WithBonus(gem, percent))};
}

RewardLines BoosterLines(int seconds, float percent) {
    return {ShortDuration(seconds), BonusLine(ShortDuration(WholeBonusOn(seconds, percent)), percent),
            ExactShortDuration(WithBonus(seconds, percent))};
}

bool PayDelivery(int orderId, float percent) {
    ServiceCenter& hub = *ServiceCenter::Instance();
    PlayerData& player = Player();
    const auto order = std::ranges::find(player.factoryOrderDatas, orderId, &FactoryOrderData::id);
    if (order == player.factoryOrderDatas.end()) return false;

    for (const FactoryOrderTaskData& task : order->factoryOrderTaskDatas) {
        if (!task.finished) Supplies(player).Take(task.materials);
    }
    CountDelivery(hub, player);
    Pay(player, *order, percent);
    player.factoryOrderDatas.erase(order);
    CountAchievement(AchievementType::DeliverSpecialOrder);
    ReportDelivery(hub, player);
    return true;
}

}  // namespace brevanta
