/*
 * Adds the room's steps of the first delivery to the tutorial: carry the pieces in, claim, take
 * the pay, go back. The first step covers many cards, so its target changes while it runs. Its
 * awakeCallback aims at the next card, and its condition both tells whether all pieces are down
 * and has the step shown again when the current target is gone. The other steps point at one fixed
 * button or at nothing.
 */
#include "scenes/room/tutorial_screen.h"

#include "room/delivery/decor_ui_drag.h"
#include "room/delivery/receipt_popup.h"
#include "room/delivery/room_tasks.h"
#include "room/delivery/task_cards.h"
#include "room/items/item.h"
#include "room/room_scene_ui.h"
#include "scenes/first_delivery_steps.h"
#include "scenes/room/room_scene.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_dialogue.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

using namespace first_delivery;
using Events = TUTORIALTRACKINGEVENTS;
using Speaker = TutorialDialogue::Speaker;
using Corner = TutorialDialogue::Corner;

/// The card of the first piece that is still to be carried into the room, once the cards have arrived.
DecorUIDrag* NextCard(const RoomSceneUI& room) {
    if (!room.cards || !room.cards->HaveArrived()) return nullptr;
    for (DecorUIDrag* card : room.cards->decorContent->GetAllInChildren<DecorUIDrag>()) {
        // Skips cards that are switched off and cards without an item, since the hand needs the
        // item as its goal.
        if (card->Owner().IsActiveInHierarchy() && card->item) return card;
    }
    return nullptr;
}

/// Points the step at the next card, and the hand from the card to its piece's spot.
void AimAtNextCard(TutorialSupporter& supporter) {
    const StepRef step = supporter.GetStep(kPlacePieces);
    const Handle<RoomSceneUI> room = RoomSceneUI::Instance();
    DecorUIDrag* card = room ? NextCard(*room) : nullptr;
    if (!step) return;
    // Without a card all three targets are cleared, so the step does not go on pointing at a card
    // that is already used.
    step->transformToFollow = step->transformDragFrom = card ? &card->Owner() : nullptr;
    step->transformDragTo = card ? &card->item->Owner() : nullptr;
}

/// Whether the last card is down; until then a card that has been dropped makes way for the next.
bool IsEveryPieceDown(RoomSceneUI& room) {
    if (room.tasks->IsEveryPieceDown()) return true;
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    const StepRef& step = manager->CURRENT_STEP();
    // A target counts only while it is active in the scene, so a card that has been hidden or was
    // never found leaves the step without aim.
    const bool isAimed = step && step->transformToFollow && step->transformToFollow->IsActiveInHierarchy();
    // Besides answering, the condition moves the step on. It is shown again only if a next card
    // exists, so the wait for the cards causes no repeats, and not while the manager is busy.
    if (!isAimed && NextCard(room) && !manager->IsProcessing) manager->ShowCurrentStep();
    return false;
}

}  // namespace

void AddRoomTutorialSteps(const RoomStage& stage) {
    // Once the tutorial is done the room gets no supporter at all.
    if (tutorial::IsDone()) return;
    RoomSceneUI& room = stage.controller;
    TutorialSupporter& supporter = room.Owner().Add<TutorialSupporter>();
    // The key must match methodNameIf in the table below. The lambda holds a handle, and answers
    // false when the room is gone.
    supporter.conditions["IsEveryPieceDown"] = [room = Handle<RoomSceneUI>(room)] {
        return room && IsEveryPieceDown(*room);
    };
    std::vector<Step> table{
        {.step = kPlacePieces,
         .isDrag = true,
         .isCanSkip = true,
         .methodNameIf = "IsEveryPieceDown",
         .awakeCallback =
             [hooks = Handle<TutorialSupporter>(supporter)] {
                 AimAtNextCard(*hooks);
                 // Max speaks only when a card has been found, so he stays silent if the step
                 // awakes before the cards arrive. Says returns a callable, which is called here
                 // at once; the steps below hand it over uncalled.
                 if (const StepRef step = hooks->GetStep(kPlacePieces); step && step->transformToFollow) {
                     Says({Speaker::Max, "Our furniture! Carry each piece where the hand shows.",
                           Corner::TopLeft})();
                 }
             }},
        {.step = kClaim,
         .transformToFollow = room.orderClaimButton->Owner(),
         .awakeCallback = Says({Speaker::Max, "It looks like a home already! Tap Claim.", Corner::TopLeft})},
        {.step = kGetPaid,
         .transformToFollow = room.receipt->getPaidButton->Owner(),
         .awakeCallback =
             Says({Speaker::Max, "Here is what our customer pays. Take it!", Corner::BottomLeft})},
        {.step = kFirstHome,
         .isWait = true,
         .isNoMask = true,
         .awakeCallback =
             Says({Speaker::Max, "Well done! Let's go back to the workshop.", Corner::TopLeft, false, 7})},
    };
    supporter.AddSteps(std::move(table));
}

}  // namespace brevanta
