#pragma once

#include "orders/task_slot.h"

namespace brevanta {

/// The order panel's view of the pickup queue, and the claiming of its orders.
class PickupView : public Component {
public:
    /// Switches to this view.
    void ShowRandOrderInfo(Redraw redraw);

    /// Hands over the materials for the order of the material popup, and pays for it at once. The order
    /// leaves the queue when it has been packed.
    void ClaimSelectedOrder();

    // Templates: the display of the packing, and a flying coin.
    Handle<Object> randOrderCraft;
    Handle<Object> fxclaimcoin;
    /// Shown while there is neither an order nor a countdown.
    Handle<Object> emptyHint;

private:
    void ShowPacking(int orderID, const TaskSlot& slot);
    void FlyCoins(int orderID);
    void RemoveOrder(int orderID);
};

}  // namespace brevanta
