/*
 * Does one thing per call, in order: payment, return or popup, then going home if the order is
 * claimed or absent, then furniture, litter and the final claim. It needs a live RoomSceneUI,
 * which FreePlay checks before calling.
 */
#include "playtest/bot/room_visit.h"

#include "playtest/bot/popups.h"
#include "room/delivery/room_tasks.h"
#include "room/delivery/task_cards.h"
#include "room/items/item_movement.h"
#include "room/items/trash_item.h"
#include "room/room_scene_ui.h"

namespace brevanta::playtest {
namespace {

bool PlacePiece(Hand& hand, const RoomSceneUI& scene) {
    for (const Item* piece : scene.room->GetAllInChildren<Item>()) {
        if (!piece->decorUIDrag) continue;
        // A piece is carried above the finger, so the drag must end below its spot by the carry
        // offset.
        const Vec2 spot = scene.mainCamera->WorldToScreen(piece->GetOriginPosition() - kCarryOffset);
        if (hand.Drag("UI_" + piece->Owner().name, Flipped(spot))) return true;
    }
    return false;
}

bool ClearLitter(Hand& hand, const RoomSceneUI& scene) {
    if (scene.tasks->IsTidy()) return false;
    for (const TrashItem* litter : scene.room->GetAllInChildren<TrashItem>()) {
        if (litter->Owner().IsActive() && hand.Tap(litter->Owner().name, 1)) return true;
    }
    return false;
}

}  // namespace

bool WorkInRoom(Hand& hand) {
    if (hand.Tap("getPaidButton") || hand.Tap("returnButton") || DismissPopup(hand)) return true;
    const RoomSceneUI& scene = *RoomSceneUI::Instance();
    if (scene.IsClaimed()) return hand.Tap("factoryButton");
    if (!scene.GetCurrentFactoryOrderData() || !scene.room) return hand.Tap("factoryButton");
    // The claim button comes last, when no piece could be placed and no litter cleared.
    return scene.cards->HaveArrived() &&
           (PlacePiece(hand, scene) || ClearLitter(hand, scene) || hand.Tap("orderClaimButton"));
}

}  // namespace brevanta::playtest
