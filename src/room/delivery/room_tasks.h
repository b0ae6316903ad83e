#pragma once

#include <array>
#include <vector>

#include "engine/base/event.h"
#include "room/delivery/task_board.h"
#include "room/items/listeners.h"

namespace brevanta {

class PlacementEffects;
class ReceiptPopup;

/// How far a delivery has come: which pieces are in the room, which are on their spots and which litter is
/// gone. It judges each drop and keeps the side panel and the receipt in step.
class RoomTasks : public ItemListener {
public:
    /// Opens a task for each piece of the order.
    void ShowTasks(const FactoryOrderData& order);
    void SetPiece(int taskIndex, Item& item);
    void AddTrash(TrashItem& trashItem);

    [[nodiscard]] bool IsReceiptShowing() const override;
    void OnItemDragged(Item& item, float closeness, float maximum, bool isSafe) override;
    bool CheckOrderClaim(Item& item) override;
    void OnItemDropped(Item& item, bool hasSnapped) override;
    void CheckOrderTrash(TrashItem& trashItem) override;

    void SetPieceBarValue();
    void SetTrashBarValue();
    /// One step of scrolling towards a slot of the side panel, if the slots lie in a scroll view.
    void ScrollTaskToCenter(int taskIndex);

    /// Puts every misplaced piece on its spot.
    void AdsBonus();
    /// Counts all the litter as cleared. It stays in the room.
    void AdsBonusTrash();

    [[nodiscard]] int TaskCount() const { return static_cast<int>(pieces_.size()); }
    /// The room has the pieces of all the tasks.
    [[nodiscard]] bool CanBeFinished() const;
    [[nodiscard]] bool IsEveryPieceDown() const;
    [[nodiscard]] bool IsEveryPieceInPlace() const { return InPlaceCount() == TaskCount(); }
    [[nodiscard]] bool IsTidy() const { return ClearedCount() == kTrashTaskCount; }
    [[nodiscard]] float BonusPercent() const;

    /// A piece has been put down, or a bonus has been earned.
    Event<> onChanged;

    // Per cent for each piece on its spot, and for each piece of litter.
    float decorTaskBonus = 5;
    float trashTaskBonus = 5;

    TaskBoard panel;
    TaskBoard receiptBoard;
    Handle<ReceiptPopup> receipt;
    Handle<PlacementEffects> effects;

private:
    struct Piece {
        std::string itemRealId;
        /// Empty when the room lacks it.
        Handle<Item> item{};
        bool isDown = false;
        bool isInPlace = false;
    };
    struct Trash {
        Handle<TrashItem> item;
        bool isCleared = false;
    };

    [[nodiscard]] std::array<const TaskBoard*, 2> Boards() const { return {&panel, &receiptBoard}; }
    [[nodiscard]] bool IsOrdered(const Item& item) const;
    [[nodiscard]] int InPlaceCount() const;
    [[nodiscard]] int ClearedCount() const;
    void RewardPiece(Item& item, Vec2 labelStart);

    std::vector<Piece> pieces_;
    std::vector<Trash> trashTakes;
    Vec2 vScrollCenterVel{0, 0};
};

}  // namespace brevanta
