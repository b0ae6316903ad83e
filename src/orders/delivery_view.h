#pragma once

#include "engine/widgets/button.h"
#include "orders/task_slot.h"

namespace brevanta {

/// The order panel's view of the delivery order: taking it from the map, showing it and crafting its pieces.
class DeliveryView : public Component {
public:
    /// Takes the offer of map slot 1 to 3 in place of any other order, and shows it. An offer that has been
    /// taken already is only shown. Without an offer nothing changes. Always returns true.
    bool CreateAllNewOrder(int slot);

    /// Switches to this view. With an id that is not the taken order's, the slots stay as they are.
    void ShowOrderInfo(int orderID, Redraw redraw);
    void ShowCustomerAndRewards(const FactoryOrderData& order);

    /// Opens the crafting popup for the task of the material popup.
    void CraftSelectedTask();

    int currentOrderShow = 0;

    Handle<Text> customerNameText;
    /// Each is shown and hidden by its parent.
    Handle<Text> orderInfoCoinText, orderInfoGem1Text, orderInfoGem2Text, orderInfoBoosterText;
    Handle<Image> boosterIcon;
    Handle<Text> taskNumberText;
    Handle<Button> orderInfoShippingButton;

private:
    void ShowBooster(const std::string& id);
};

}  // namespace brevanta
