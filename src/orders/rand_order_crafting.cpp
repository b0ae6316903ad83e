/*
 * Plays the packing of a claimed pickup order as one tween sequence, which OnStart lays out in
 * full. Meanwhile OnLateUpdate keeps the display over the order's slot and sets x only, so that a
 * tween on y can lift it at the end. The object is destroyed when the sequence stops, or earlier
 * if the order is no longer in the player's list or isViewOrder is set.
 */
#include "orders/rand_order_crafting.h"

#include "core/service_center.h"
#include "engine/base/log.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/task_slot.h"
#include "ui/kit/style.h"

namespace brevanta {
namespace {

// Seconds from the start.
constexpr float kColoredAt = 1;
constexpr float kBoxOpensAt = 2;
constexpr float kBoxClosesAt = 2.25f;
constexpr float kStampFallsAt = 2.5f;
constexpr float kStampedAt = 3.05f;

constexpr float kColoringSeconds = 0.3f;
constexpr float kStampHeight = 100;
constexpr float kStampSeconds = 0.5f;
constexpr float kRiseHeight = 200;
constexpr float kLeaveSeconds = 0.666f;

}  // namespace

void RandOrderCrafting::OnStart() {
    Log::Warning("Finish Task");
    const Vec2 vOrg = Owner().LocalPosition();
    const Vec2 vFinishOrg = finish->LocalPosition();
    imageBig->color = kit::kGrey;
    packBox->SetActive(false);
    packBox->Parent()->SetActive(false);
    finish->SetLocalPosition(vFinishOrg + Vec2{0, kStampHeight});

    const Tween sequence = Tween::Sequence(*this).OnStop([this] { Owner().Destroy(); });
    float time = 0;
    // Moments count from the start and must come in rising order, since each call adds only the
    // gap to the one before: 2 and then 2.25 waits 0.25 seconds.
    const auto at = [&](float moment, Tween::Action action) {
        sequence.AppendInterval(moment - time).AppendCallback(std::move(action));
        time = moment;
    };
    at(kColoredAt, [this] {
        start->SetActive(false);
        Tween::Tint(*imageBig, kWhite, kColoringSeconds);
    });
    at(kBoxOpensAt, [this] { packBox->Parent()->SetActive(true); });
    at(kBoxClosesAt, [this] { CloseBox(); });
    at(kStampFallsAt, [this, vFinishOrg] {
        finish->SetActive(true);
        Tween::LocalMoveY(*finish, vFinishOrg.y, kStampSeconds);
    });
    at(kStampedAt, [this] { finishFx->SetActive(true); });
    at(kPackingSeconds, [this, vOrg] { Tween::LocalMoveY(Owner(), vOrg.y + kRiseHeight, kLeaveSeconds); });
    // Outlasts the rise, 0.75 seconds against 0.666, so that the object is not destroyed in
    // mid-flight.
    sequence.AppendInterval(kLeavingSeconds);
}

void RandOrderCrafting::OnLateUpdate() {
    const int index = IndexOfOrder(Player().randOrderDatas, orderId);
    if (index < 0 || Player().isViewOrder) return Owner().Destroy();
    Owner().SetPosition({Orders().slots.at(index)->Owner().Position().x, Owner().Position().y});
}

void RandOrderCrafting::CloseBox() {
    imageBig->Owner().SetActive(false);
    // Only the picture of the open box goes, because an inactive parent would hide packBox too.
    packBox->Parent()->Require<Image>().SetEnabled(false);
    packBox->SetActive(true);
}

}  // namespace brevanta
