#include "playtest/invariants.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/record/document.h"
#include "core/service_center.h"
#include "engine/widgets/pointer.h"
#include "playtest/driver.h"

namespace brevanta::playtest {
namespace {

constexpr double kLongestBlock = 30;
constexpr double kLookInterval = 0.25;

void CheckAmount(double amount, std::string_view what) {
    if (!std::isfinite(amount) || amount < 0) throw PlayError(fmt::format("{} is {}", what, amount));
}

void CheckAmounts(const MaterialAmounts& amounts, std::string_view what) {
    for (const double amount : amounts) CheckAmount(amount, what);
}

void CheckOrders(const std::vector<FactoryOrderData>& orders) {
    for (const FactoryOrderData& order : orders) {
        CheckAmount(order.coin, "An order's coin reward");
        CheckAmount(order.gem, "An order's gem reward");
        for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas)
            CheckAmounts(task.materials, "An order's need");
    }
}

void CheckRoundTrip(const PlayerData& player) {
    constexpr std::ptrdiff_t kContext = 40;
    const std::string written = ToDocument(player);
    const std::string rewritten = ToDocument(FromDocument<PlayerData>(written));
    if (written == rewritten) return;
    const auto from =
        std::max(std::ranges::mismatch(written, rewritten).in1 - written.begin(), kContext) - kContext;
    throw PlayError(fmt::format("The record is read back differently: '{}' becomes '{}'",
                                written.substr(from, 2 * kContext), rewritten.substr(from, 2 * kContext)));
}

bool HasWayForward() {
    // The last controls lie on top, so they are the likeliest to be reachable.
    const std::vector<Control> controls = Current<PointerRouter>().Controls();
    return std::any_of(controls.rbegin(), controls.rend(),
                       [](const Control& control) { return control.isEnabled && ReachablePoint(control); });
}

}  // namespace

void CheckRecord(const PlayerData& player) {
    CheckAmount(player.gold.value, "The coin amount");
    CheckAmount(player.gem.value, "The gem amount");
    CheckAmount(player.houseValue.value, "The house value");
    CheckAmount(player.prestigeX, "The order multiplier");
    CheckAmounts(player.material.materials, "A stock");
    CheckAmounts(player.machineStorage.materials, "A machine's store");
    CheckOrders(player.randOrderDatas);
    CheckOrders(player.factoryOrderDatas);
    CheckRoundTrip(player);
}

void CheckInvariants(Driver& driver) {
    if (ServiceCenter::Instance()) CheckRecord(Player());
    for (double waited = 0; !HasWayForward(); waited += kLookInterval) {
        if (waited >= kLongestBlock) throw PlayError("The screen has no way forward");
        driver.Wait(kLookInterval);
    }
}

}  // namespace brevanta::playtest
