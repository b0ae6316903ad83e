/*
 * Picks one line of advice, and an animation to go with it, from the state of the tasks and the
 * cards. The checks in `Choose` go from the earliest obstacle to the finished room and the first
 * that applies wins, so their order matters.
 */
#include "room/delivery/room_hint.h"

#include "room/delivery/room_tasks.h"
#include "room/delivery/task_cards.h"

namespace brevanta {

void RoomHint::Refresh() {
    const Hint hint = Choose();
    hintText->SetText(hint.text);
    lily->PlayLooping(0, hint.animation);
}

RoomHint::Hint RoomHint::Choose() const {
    if (!tasks->CanBeFinished())
        return {"This delivery cannot be finished. Let's go back to the factory.", "idle"};
    if (!cards->HaveArrived()) return {"Here comes the truck with our furniture!", "idle"};
    if (!tasks->IsEveryPieceDown()) {
        return {"Drag each piece to its spot in the room. The ring fills up as you get closer!", "point"};
    }
    // Reached only when every piece is down, so a piece still on its card never brings up this
    // text.
    if (!tasks->IsEveryPieceInPlace()) {
        return {"Not everything is on its spot. Drag it again for a bonus, or press Claim.", "talk"};
    }
    if (!tasks->IsTidy()) return {"Lovely! Tap the litter for a bigger bonus, or press Claim.", "talk"};
    return {"A perfect room! Press Claim to get paid.", "cheer"};
}

}  // namespace brevanta
