/*
 * Takes litter out of the room in one of two ways. A tap starts a fade that ends with the object
 * destroyed, while a drag over a bin is noticed by the trigger calls, whose findings
 * PutTrashIntoBin then checks. Both ways go through MarkRemoved, which wipes the saved position
 * and zeroes the room's record of the litter.
 */
#include "room/items/trash_item.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "platform/preferences.h"
#include "room/items/item_records.h"
#include "room/items/listeners.h"
#include "room/room_manager.h"

namespace brevanta {
namespace {

constexpr int kFadeSteps = 20;

// Null for a collider that is no bin, on which the trigger calls do nothing.
TrashBinItem* BinOf(const Collider& collider) {
    return collider.Owner().tag == TrashBinItem::kTag ? collider.Owner().Get<TrashBinItem>() : nullptr;
}

}  // namespace

void TrashBinItem::OnStart() {
    Item::OnStart();
    // Kept as the way back, since RunTrashBinAnimation overwrites the renderer's material.
    materialNormal = GetSpriteRenderer().material;
}

void TrashItem::OnTap() {
    // The exchange sets the flag while testing it, so a second tap neither starts another fade nor
    // reports to the order again. Litter of the dragged sort returns before the flag is touched.
    if (moveType == MoveType::MOVEABLE_ALL || std::exchange(isClearing_, true)) return;
    SetNoTouch(true);
    StartRoutine(Clear(timeToClear));
    if (const auto listener = ItemListener::Instance()) listener->CheckOrderTrash(*this);
}

Routine TrashItem::Clear(float inTime) {
    const float fadeStep = GetSpriteRenderer().color.a / kFadeSteps;
    const float pause = inTime / kFadeSteps;
    PlaySound(&SoundManager::cleanTrashSound);
    // The time left runs out after about 20 steps: one more for some durations, where the steps add up to a
    // little less than the whole.
    while (inTime > 0) {
        co_yield Seconds{pause};
        inTime -= pause;
        float& alpha = GetSpriteRenderer().color.a;
        // When rounding brings one step more, alpha stays at 0 instead of turning negative.
        alpha = std::max(alpha - fadeStep, 0.f);
    }
    if (animatorGameObj) animatorGameObj->Destroy();
    MarkRemoved();
    Owner().Destroy();
}

void TrashItem::MarkRemoved() {
    RemoveData();
    deletedTrash = true;
    RoomManager::RemoveTrashType(idTrashType, idTrashPos);
}

void TrashItem::StartDrag() {
    Item::StartDrag();
    finishedAnim = false;
}

void TrashItem::EndDrag() {
    Item::EndDrag();
    endDrag = false;
    finishedAnim = false;
}

void TrashItem::LoadData() {
    const std::optional<Vec3> position = GetVector3(Current<Preferences>().GetString(PositionKey()));
    if (!position) return;
    Owner().SetPosition(Vec2(*position));
    Owner().SetWorldDepth(position->z);
}

void TrashItem::SaveData() {
    Current<Preferences>().SetString(PositionKey(), VectorText({Owner().Position(), Owner().WorldDepth()}));
}

void TrashItem::RemoveData() {
    Current<Preferences>().DeleteKey(PositionKey());
}

void TrashItem::OnTriggerEnter(Collider& other) {
    TrashBinItem* bin = BinOf(other);
    if (!bin) return;
    trashInBin = true;
    finishedAnim = false;
    RestartRoutine(trashBinCoroutin, WaitForBin(bin));
}

void TrashItem::OnTriggerStay(Collider& other) {
    TrashBinItem* bin = BinOf(other);
    if (!bin) return;
    if (!IsDragging()) return bin->RunTrashBinClose();
    // StartDrag clears the flag, so litter picked up while it already lies over a bin is noticed
    // here.
    if (!finishedAnim) trashBinCoroutin = StartRoutine(WaitForBin(bin));
    bin->RunTrashBinAnimation();
}

void TrashItem::OnTriggerExit(Collider& other) {
    TrashBinItem* bin = BinOf(other);
    if (!bin) return;
    trashInBin = false;
    finishedAnim = false;
    bin->RunTrashBinClose();
}

Routine TrashItem::WaitForBin(Handle<TrashBinItem> bin) {
    // The bin counts from the next frame on. Until then `finishedAnim` is false and
    // PutTrashIntoBin refuses.
    co_yield NextFrame{};
    trashBinItem = bin;
    finishedAnim = true;
}

void TrashItem::PutTrashIntoBin() {
    if (!endDrag || !trashInBin || !finishedAnim || !trashBinItem) return;
    MarkRemoved();
    Owner().SetParent(&trashBinItem->Owner());
    // A bin has no opening through which its contents could be seen.
    GetSpriteRenderer().SetEnabled(false);
}

}  // namespace brevanta
