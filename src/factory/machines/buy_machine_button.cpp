/*
 * Keeps the look of a price tag in step with the player's gold. The button subscribes to gold
 * changes when it starts, and setting a cost refreshes it too, so either side of the comparison
 * may change first.
 */
#include "factory/machines/buy_machine_button.h"

#include "core/service_center.h"
#include "engine/gfx/canvas.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr Color kAffordable = Color::Hex(0x26d626), kAffordableOutline = Color::Hex(0x063500);
constexpr Color kTooDear = Color::Hex(0xcf3015), kTooDearOutline = Color::Hex(0x310c05);
constexpr float kTooDearAlpha = 0.6f;
constexpr double kDeafSeconds = 0.25;

}  // namespace

void ShowAffordable(Text& price, bool isAffordable) {
    price.color = isAffordable ? kAffordable : kTooDear;
    price.outlineColor = isAffordable ? kAffordableOutline : kTooDearOutline;
}

void BuyMachineButton::OnStart() {
    Tracking().AddTracking(Player().gold, *this, &BuyMachineButton::UpdateGold);
    UpdateGold();
}

void BuyMachineButton::SetCost(double cost) {
    dCost = cost;
    costText->SetText(FormatAmount(cost));
    UpdateGold();
}

void BuyMachineButton::IgnoreTapsBriefly() {
    // Only the pointer is cut off for the quarter second; price and colours go on updating.
    Owner().Require<Group>().catchesPointer = false;
    CallAfter(Seconds{kDeafSeconds}, [this] { Owner().Require<Group>().catchesPointer = true; });
}

void BuyMachineButton::UpdateGold() {
    // A price equal to the gold is affordable: at a cost of 100, 100 coins give green and 99 give
    // red with the image faded to 0.6.
    const bool isAffordable = dCost <= Player().gold.value;
    material->color = material->color.WithAlpha(isAffordable ? 1 : kTooDearAlpha);
    ShowAffordable(*costText, isAffordable);
    fxObject->SetActive(isAffordable);
}

}  // namespace brevanta
