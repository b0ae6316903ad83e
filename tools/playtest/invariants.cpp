/*
 * Looks for a player record that has gone bad and for a screen that leaves the player stuck. The
 * record's numbers are checked one by one, and then the whole of it by writing, reading and
 * writing it again. The screen gets a quick look at short intervals, while the game plays on, and
 * now and then a thorough one.
 */
#include "playtest/invariants.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/record/document.h"
#include "core/service_center.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "playtest/driver.h"

namespace brevanta::playtest {
namespace {

constexpr double kLongestBlock = 30;
constexpr double kLookInterval = 0.5;
constexpr int kLooksPerSearch = 12;

void CheckAmount(double amount, std::string_view what) {
    // NaN needs the test for finiteness, as it is not less than zero either; zero itself passes.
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
    // Starts the excerpt 40 characters before the first difference, or at 0: a difference at 100
    // gives 60, one at 10 gives 0. It cannot pass the end of the shorter text, where `mismatch`
    // stops, so `substr` does not throw.
    const auto from =
        std::max(std::ranges::mismatch(written, rewritten).in1 - written.begin(), kContext) - kContext;
    throw PlayError(fmt::format("The record is read back differently: '{}' becomes '{}'",
                                written.substr(from, 2 * kContext), rewritten.substr(from, 2 * kContext)));
}

bool IsOnUsableButton(Vec2 point) {
    const Object* control = Current<PointerRouter>().ControlAt(point);
    const Button* button = control ? control->Get<Button>() : nullptr;
    return button && button->IsInteractable();
}

bool HasUsableControl(bool (*isInReach)(const Control&)) {
    // The last controls lie on top, so they are the likeliest to be in reach.
    const std::vector<Control> controls = Current<PointerRouter>().Controls();
    return std::any_of(controls.rbegin(), controls.rend(),
                       [&](const Control& control) { return control.isEnabled && isInReach(control); });
}

/// Finds nearly every way forward, with few hit tests.
bool SeesWayForward() {
    return IsOnUsableButton(Current<Input>().Primary().position) ||
           HasUsableControl([](const Control& control) {
               const Vec2 centre = control.rect.Center();
               // One hit test for each control, at its centre, where `ReachablePoint` may need 25.
               // A control covered in its middle is missed here and left to `HasWayForward`.
               return Rect{{0, 0}, kScreenSize}.Contains(centre) &&
                      control.object == Current<PointerRouter>().ControlAt(centre);
           });
}

bool HasWayForward() {
    return HasUsableControl([](const Control& control) { return ReachablePoint(control).has_value(); });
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
    // Last, so that a bad amount is reported by its name and not as a difference of texts.
    CheckRoundTrip(player);
}

void CheckInvariants(Driver& driver) {
    if (ServiceCenter::Instance()) CheckRecord(Player());
    for (int looks = 1; !SeesWayForward(); ++looks) {
        // The thorough search comes at looks 12, 24 and so on, 6 seconds apart. Look 61 is the
        // first past the limit, as 61 * 0.5 is 30.5; 30 seconds have been played by then, and the
        // search at look 60 has found nothing.
        if (looks % kLooksPerSearch == 0 && HasWayForward()) return;
        if (looks * kLookInterval > kLongestBlock) throw PlayError("The screen has no way forward");
        driver.Wait(kLookInterval);
    }
}

}  // namespace brevanta::playtest
