/*
 * Keeps the score of a delivery: which ordered pieces are down, which are in place and which
 * litter is cleared. Items report through the listener calls; drops and cleared litter change the
 * flags in `pieces_` and `trashTakes`, are drawn on both boards and end by raising `onChanged`.
 * Counts, bars and the bonus are worked out from the flags each time, not stored. `ShowTasks` has
 * to come before `SetPiece`, because it creates the entries that are indexed by task.
 */
#include "room/delivery/room_tasks.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/analytics/tracking_events.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "room/delivery/placement_effects.h"
#include "room/delivery/receipt_popup.h"
#include "room/items/trash_item.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

/// A piece that lies this near its spot is not moved by the video's bonus. In world units.
constexpr float kNearEnough = 0.5f;
constexpr float kScrollSeconds = 0.2f;
constexpr TUTORIALTRACKINGEVENTS kTrashEvents[kTrashTaskCount] = {TUTORIALTRACKINGEVENTS::Tutorial2_8,
                                                                  TUTORIALTRACKINGEVENTS::Tutorial2_9,
                                                                  TUTORIALTRACKINGEVENTS::Tutorial2_10};

}  // namespace

void RoomTasks::ShowTasks(const FactoryOrderData& order) {
    for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas) {
        // Tasks beyond the panel's slots are not tracked, so an index into `pieces_` also fits
        // `panel.orderTasks`: with 4 slots and 6 tasks there are 4 entries.
        if (pieces_.size() < panel.orderTasks.size()) pieces_.push_back({task.itemRealId});
    }
    for (const TaskBoard* board : Boards()) board->ShowTasks(order);
}

void RoomTasks::SetPiece(int taskIndex, Item& item) {
    pieces_.at(taskIndex).item = item;
}

void RoomTasks::AddTrash(TrashItem& trashItem) {
    // Taken before the push, so it is the position the litter is about to get, 0 for the first.
    // `CheckOrderTrash` finds both the entry and the slots by it.
    trashItem.indexInList = static_cast<int>(trashTakes.size());
    trashTakes.push_back({trashItem});
    for (const TaskBoard* board : Boards()) {
        board->trashTasks.at(trashItem.indexInList).Open(trashItem.GetSpriteRenderer().sprite);
    }
}

bool RoomTasks::IsReceiptShowing() const {
    return receipt->IsShowing();
}

void RoomTasks::OnItemDragged(Item& item, float closeness, float maximum, bool isSafe) {
    effects->ShowMeter(closeness, maximum, isSafe, decorTaskBonus);
    if (!IsOrdered(item)) return;
    PowerBar2& bar = *panel.orderTasks[item.taskIndex].positionCheck;
    bar.Owner().SetActive(true);
    bar.SetBarValue(closeness, maximum);
}

bool RoomTasks::CheckOrderClaim(Item& item) {
    const bool isPerfect = item.DistanceFromOrigin() <= Item::kSnapDistance;
    const Vec2 spot = item.GetOriginPosition();
    if (isPerfect) Log::Error(">>> Pos true -> ({:.1f}, {:.1f}, 0.0)", spot.x, spot.y);

    // The loop does not stop at the first match: when a piece is ordered twice, one drop finishes
    // both tasks. Being down does not depend on `isPerfect`.
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].itemRealId != item.Owner().name) continue;
        pieces_[i].isDown = true;
        for (const TaskBoard* board : Boards()) board->orderTasks[i].Finish();
    }
    Log::Warning("Brect ->{}", isPerfect ? "True" : "False");
    return isPerfect;
}

void RoomTasks::OnItemDropped(Item& item, bool hasSnapped) {
    effects->HideMeter();
    if (hasSnapped) effects->ShowSnap(item.Owner());
    if (hasSnapped && IsOrdered(item)) {
        RewardPiece(item, item.Owner().Position());
        if (IsEveryPieceInPlace()) tutorial::Track(TUTORIALTRACKINGEVENTS::Tutorial2_7);
    }
    onChanged.Raise();
}

void RoomTasks::RewardPiece(Item& item, Vec2 labelStart) {
    const BoardSlot& slot = panel.orderTasks[item.taskIndex];
    // Set before the bar is redrawn, because `SetPieceBarValue` counts these flags. Being a flag,
    // it cannot count the same piece twice.
    pieces_[item.taskIndex].isInPlace = true;
    slot.positionCheck->Owner().SetActive(false);
    for (const TaskBoard* board : Boards()) {
        board->orderTasks[item.taskIndex].Reward(fmt::format("{}%", decorTaskBonus));
    }
    SetPieceBarValue();
    effects->ShowBonusRate(labelStart, *slot.root, decorTaskBonus);
}

void RoomTasks::CheckOrderTrash(TrashItem& trashItem) {
    const int index = trashItem.indexInList;
    if (index < 0 || index >= std::ssize(trashTakes)) return;
    // Litter that is already cleared ends here, so a tap and the video cannot both pay for it.
    if (std::exchange(trashTakes[index].isCleared, true)) return;

    const Vec2 position = trashItem.Owner().Position();
    effects->ShowTrashCleared(position);
    for (const TaskBoard* board : Boards()) {
        board->trashTasks[index].Finish();
        board->trashTasks[index].Reward(fmt::format("+{:.1f}%", trashTaskBonus));
    }
    SetTrashBarValue();
    effects->ShowTrashBonusRate(position, *panel.trashTasks[index].root, trashTaskBonus);
    // The flag is already set, so the count is at least 1. The events follow the order of
    // clearing, not the index: whichever litter goes first sends `Tutorial2_8`.
    tutorial::Track(kTrashEvents[ClearedCount() - 1]);
    PlaySound(&SoundManager::newRandOrderSound);
    onChanged.Raise();
}

void RoomTasks::SetPieceBarValue() {
    for (const TaskBoard* board : Boards()) {
        board->pieceBonusBar.Show(InPlaceCount(), TaskCount(), decorTaskBonus);
    }
}

void RoomTasks::SetTrashBarValue() {
    for (const TaskBoard* board : Boards()) {
        board->trashBonusBar.Show(ClearedCount(), kTrashTaskCount, trashTaskBonus);
    }
}

void RoomTasks::ScrollTaskToCenter(int taskIndex) {
    const Object& slot = *panel.orderTasks.at(taskIndex).root;
    const ScrollView* view = slot.GetInParents<ScrollView>();
    if (!view) return;
    LayoutRule::SettleAll();
    Object& content = *view->content;
    // With the content's parent at y 50 and the slot at y -350, `wanted` is 300. The clamp then
    // keeps it between 0 and the content's height.
    const float wanted = -(content.Parent()->LocalPosition() + slot.LocalPosition()).y;
    const Vec2 target{content.LocalPosition().x, std::clamp(wanted, 0.f, content.Size().y)};
    // One call moves the content only part of the way; `vScrollCenterVel` carries the speed over
    // to the next call.
    content.SetLocalPosition(SmoothDamp(content.LocalPosition(), target, vScrollCenterVel, kScrollSeconds,
                                        Current<Clock>().Delta()));
}

void RoomTasks::AdsBonus() {
    for (const Piece& piece : pieces_) {
        // Tasks without an item are passed over, and so are pieces within 0.5 units: one at 0.4 is
        // left alone, one at 0.6 is moved and rewarded.
        if (!piece.item || piece.item->DistanceFromOrigin() <= kNearEnough) continue;
        piece.item->GoOrg();
        RewardPiece(*piece.item, Owner().Position());
        PlaySound(&SoundManager::decorPositionPerfectSound);
    }
    onChanged.Raise();
}

void RoomTasks::AdsBonusTrash() {
    for (const Trash& trash : trashTakes) {
        if (trash.item) CheckOrderTrash(*trash.item);
    }
}

bool RoomTasks::CanBeFinished() const {
    return !pieces_.empty() && std::ranges::all_of(pieces_, [this](const Piece& piece) {
        // A piece that is ordered twice has one card, which does for both tasks.
        return static_cast<bool>(std::ranges::find(pieces_, piece.itemRealId, &Piece::itemRealId)->item);
    });
}

bool RoomTasks::IsEveryPieceDown() const {
    // `all_of` is true for an empty list, so the first test keeps a room without tasks from
    // counting as done.
    return !pieces_.empty() && std::ranges::all_of(pieces_, &Piece::isDown);
}

float RoomTasks::BonusPercent() const {
    // At 5 per cent each, 3 pieces in place and 2 cleared pieces of litter give 15 + 10 = 25.
    return decorTaskBonus * static_cast<float>(InPlaceCount()) +
           trashTaskBonus * static_cast<float>(ClearedCount());
}

bool RoomTasks::IsOrdered(const Item& item) const {
    // The range is tested first so that `pieces_` is not read past its end. The entry must also
    // hold this very item, not just one with the same name.
    return item.taskIndex < TaskCount() && pieces_[item.taskIndex].item == &item;
}

int RoomTasks::InPlaceCount() const {
    return static_cast<int>(std::ranges::count_if(pieces_, &Piece::isInPlace));
}

int RoomTasks::ClearedCount() const {
    return static_cast<int>(std::ranges::count_if(trashTakes, &Trash::isCleared));
}

}  // namespace brevanta
