/*
 * Carries an item of the room through its start, drag, drop and layering. `OnCreate` records the
 * item's place and depth, which `GoOrg` later restores. During a drag `OnUpdate` moves the item
 * and reports how close it is; `EndDrag` then has `Drop` settle where it ends up, by the word of
 * the `ItemListener` if there is one. Room manager, camera controller and listener are looked up
 * at each use and tested, since a scene may lack them.
 */
#include "room/items/item.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/gfx/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "room/items/item_input.h"
#include "room/items/item_movement.h"
#include "room/items/listeners.h"
#include "room/room_manager.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_controller.h"
#include "ui/widgets/sprite_outliner.h"

namespace brevanta {
namespace {

/// At this distance from the item's spot the meter is empty.
constexpr float kMeterRange = kScreenSize.y / 2 / kPixelsPerUnit;
constexpr std::size_t kMostHits = 10;

std::vector<Collider*> FirstHits(std::vector<Collider*> hits) {
    // Keeps at most 10 hits. `std::min` stops `resize` from padding a shorter list with null
    // pointers, which the callers would follow.
    hits.resize(std::min(hits.size(), kMostHits));
    return hits;
}

void HoldCameraStill(bool hold) {
    const auto camera = CameraController::Instance();
    if (!camera) return;
    // Letting go restores the camera's defaults, not the values from before the drag: what is off
    // by default stays off.
    camera->turnOnMove = !hold && camera->defaultMove;
    camera->turnOnZoom = !hold && camera->defaultZoom;
}

}  // namespace

void Item::OnCreate() {
    FindCollider();
    vOrg = Owner().Position();
    fZOrg = Owner().WorldDepth();
    if (!Owner().Get<ItemInput>()) Owner().Add<ItemInput>();
    // Comes after the input is added, because `SetNoTouch` can only switch an input that exists.
    SetNoTouch(bNoTouch);
}

void Item::OnStart() {
    const Handle<RoomManager> room = RoomManager::Instance();
    itemID = (room ? room->Owner().name : "") + "_" + Owner().name;
    isEditMode = Current<Scenes>().ActiveName() == scene::kRoom;
    if (Object* editOnly = Owner().Find("EditModeOnly")) editOnly->SetActive(isEditMode);

    if (itemType != ItemType::INTERACT) ShowFirstArt();
    nTempLevel = itemLevel;
    if (moveType == MoveType::MOVEABLE_BASE) FindBases();
    MeasureEdges();
    if (IsLeftSide && baseType == BaseType::RIGHTWALL) GetSpriteRenderer().flipX = true;
    tutorial::Offer(Owner());
}

void Item::ShowFirstArt() {
    FindWindow();
    if (itemLevel == 0) KeepWindowSprite();
    if (!ShowLevel() && itemType == ItemType::FLOWER) ChangeSprite(itemSlotSprite);
}

void Item::FindBases() {
    const Handle<RoomManager> room = RoomManager::Instance();
    if (!room) return;
    for (const Object* base : room->GetBasesByType(baseType)) {
        if (!base) continue;
        for (const auto& component : base->Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get()))
                baseColliders.emplace_back(collider);
        }
    }
}

void Item::OnUpdate() {
    if (std::exchange(bFirstUpdate, false)) {
        if (const Handle<RoomManager> room = RoomManager::Instance()) room->Register(*this);
    }
    if (!bDrag || moveType == MoveType::STILL) return;
    FollowPointer(*this, vTouch, baseColliders);
    ReportDrag();
}

void Item::GoOrg() {
    Owner().SetPosition(vOrg);
    Owner().SetWorldDepth(fZOrg);
    // An item sent back to its spot can no longer be picked up until `SetNoTouch(false)`.
    SetNoTouch(true);
}

void Item::SetNoTouch(bool noTouch) {
    bNoTouch = noTouch;
    if (auto* input = Owner().Get<ItemInput>()) input->SetEnabled(!noTouch);
}

void Item::StartDrag() {
    // Position and depth are kept so that `CheckCollider` can undo the move, and the flip so that
    // it can notice a change.
    vLastPos = {Owner().Position(), Owner().WorldDepth()};
    bPrevFlipX = GetSpriteRenderer().flipX;
    HideShopBlockButton();
    if (moveType != MoveType::STILL) {
        HoldCameraStill(true);
        ShowOutline(true);
        if (const auto sounds = SoundManager::Instance()) sounds->PlayPositioningSound();
    }
    ReCalculateOrder();
}

void Item::ReportDrag() {
    const float distance = DistanceFromOrigin();
    // Grows as the item gets nearer. If the range were 10, a distance of 4 would give 6, and a
    // distance of 12 would give 0 instead of -2.
    const float closeness = std::max(kMeterRange - distance, 0.f);
    if (const auto listener = ItemListener::Instance()) {
        listener->OnItemDragged(*this, closeness, kMeterRange, distance <= kSnapDistance);
    }
    const auto sounds = SoundManager::Instance();
    if (sounds && decorUIDrag) sounds->PositioningSound(closeness / kMeterRange);
}

void Item::EndDrag() {
    // For a still item `StartDrag` holds no camera, starts no sound and shows no outline, so there
    // is nothing to undo.
    if (moveType == MoveType::STILL) return;
    HoldCameraStill(false);
    tutorial::ReportDrop(Owner());
    Drop();
    if (const auto sounds = SoundManager::Instance()) sounds->StopPositioningSound();
    ShowOutline(false);
}

void Item::Drop() {
    const auto listener = ItemListener::Instance();
    // The listener's answer replaces the distance test. Its call may also record the drop, as in
    // `RoomTasks`, so it is made once, and before `GoOrg` changes the distance it measures.
    const bool snaps = listener ? listener->CheckOrderClaim(*this) : DistanceFromOrigin() <= kSnapDistance;
    if (snaps) {
        GoOrg();
    } else {
        Owner().SetPosition(ClampedToScreen(Owner().Position()));
    }
    // Comes after the move, so the listener sees where the item came to rest; `RoomTasks` starts
    // its bonus label from there.
    if (listener) listener->OnItemDropped(*this, snaps);
    PlaySound(snaps ? &SoundManager::decorPositionPerfectSound : &SoundManager::decorPositionSound);
}

void Item::OnUIEndDrag(Vec2 screenPoint) {
    if (const Camera* camera = Camera::Main()) Owner().SetPosition(camera->ScreenToWorld(screenPoint));
}

void Item::CheckCollider() {
    if (!GetCollider()) return;
    // Touching another collider tagged "Item", among the first 10 found, sends the item back to
    // where the drag began.
    if (std::ranges::any_of(FirstHits(Current<Physics>().Overlapping(*GetCollider())),
                            [](const Collider* other) { return other->Owner().tag == "Item"; })) {
        Owner().SetPosition(Vec2(vLastPos));
        Owner().SetWorldDepth(vLastPos.z);
    }
    if (GetSpriteRenderer().flipX != bPrevFlipX) ChangeSprite(nullptr);
}

void Item::ReCalculateOrder() {
    const Handle<RoomManager> room = RoomManager::Instance();
    if (room && !isKeepLayer) room->ReZAllItems(*this);
}

void Item::GoBottomLayer() {
    const Handle<RoomManager> room = RoomManager::Instance();
    if (room && !isKeepLayer) room->ReZInverseAllItems(*this);
}

void Item::CheckItemBehind(bool showing) {
    if (!isAvailable || isStored || isKeepLayer) return;
    if (!showing) return ShowOutline(false);
    if (!GetCollider()) return;
    const auto extent = [](const Collider* collider) { return glm::length(collider->Bounds().Size()); };
    // Sizes are compared by the diagonal of the bounds: an item of 3 by 4, diagonal 5, is outlined
    // behind one of 6 by 8, diagonal 10, but not behind one of its own size.
    if (std::ranges::any_of(FirstHits(Current<Physics>().InFrontOf(Owner().Position(), Owner().WorldDepth())),
                            [&](const Collider* other) { return extent(other) > extent(GetCollider()); })) {
        ShowOutline(true);
    }
}

void Item::ShowOutline(bool show) {
    // The outline is a child made on the first showing and reused after that. Without
    // `outlineTopMat` none is made, and the call does nothing.
    if (show && !outline_ && outlineTopMat) {
        outline_ = Owner().AddChild("Outline").Add<SpriteRenderer>();
        outline_->material = outlineTopMat;
        outline_->Owner().Add<SpriteOutliner>();
    }
    if (!outline_) return;
    const SpriteRenderer& art = GetSpriteRenderer();
    outline_->sprite = art.sprite;
    outline_->flipX = art.flipX;
    outline_->sortingOrder = art.sortingOrder + 1;
    outline_->Owner().SetActive(show);
}

void Item::ApplySprite() {
    KeepPreview();
    // `std::exchange` returns the old value, so the callback is raised only when the item changes
    // from unavailable to available.
    if (!std::exchange(isAvailable, true)) availableCallback.Raise();
    if (itemType == ItemType::FLOWER) bSkipSave = false;
}

void Item::OnBillboardClosed(bool confirm) {
    // Only an unconfirmed item that is not yet available goes away: a flower is destroyed,
    // anything else is just hidden.
    if (confirm || isAvailable) return;
    Owner().SetActive(false);
    if (itemType == ItemType::FLOWER) Owner().Destroy();
}

}  // namespace brevanta
