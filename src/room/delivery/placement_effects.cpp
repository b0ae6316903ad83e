#include "room/delivery/placement_effects.h"

#include "engine/input/input.h"
#include "room/delivery/order_reward.h"
#include "ui/flying_icon.h"

namespace brevanta {
namespace {

constexpr Vec2 kMeterFromPointer{-50, 100};
constexpr float kEffectSeconds = 2;
constexpr Vec2 kSnapSquash{0.1f, -0.12f};
constexpr float kSnapSeconds = 0.45f;

}  // namespace

void PlacementEffects::ShowMeter(float closeness, float maximum, bool isSafe, float percent) {
    Object& meter = orderPositionCheck->Owner();
    if (!meter.IsActive()) meterText->SetText(BonusText(percent));
    meter.SetActive(true);
    meter.SetAnchoredPosition(Current<Input>().Primary().position + kMeterFromPointer);
    orderPositionCheck->SetBarValue(closeness, maximum);
    orderPositionCheckSafe->SetActive(isSafe);
}

void PlacementEffects::HideMeter() {
    orderPositionCheckSafe->SetActive(false);
    orderPositionCheck->Owner().SetActive(false);
}

void PlacementEffects::ShowSnap(Object& piece) {
    Spawn(*positionPerfectFx, piece.Position());
    Tween::PunchScale(piece, kSnapSquash, kSnapSeconds, 4, 0.6f);
}

void PlacementEffects::ShowTrashCleared(Vec2 position) {
    Spawn(*trashFx, position);
}

void PlacementEffects::ShowBonusRate(Vec2 vStart, const Object& slot, float percent) {
    FlyBonus(vStart, slot, percent, false);
}

void PlacementEffects::ShowTrashBonusRate(Vec2 vStart, const Object& slot, float percent) {
    FlyBonus(vStart, slot, percent, true);
}

void PlacementEffects::Spawn(const Object& original, Vec2 position) {
    CopyIcon(original, Owner(), position).DestroyAfter(kEffectSeconds);
}

void PlacementEffects::FlyBonus(Vec2 start, const Object& slot, float percent, bool isDelayed) {
    Object& label = CopyIcon(*bonusRateFx, Owner(), start);
    label.Child(0).Require<Text>().SetText(BonusText(percent));
    // It shrinks away as it lands, so that it does not hide the slot's own badge.
    FlyIcon(
        label, slot.Position(),
        {.bowsSideways = false, .isDelayed = isDelayed, .lifetime = kEffectSeconds, .onLanding = [&label] {
             Tween::Scale(label, 0, kSnapSeconds / 2);
         }});
}

}  // namespace brevanta
