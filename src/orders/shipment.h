#pragma once

#include "orders/shipping_popup.h"

namespace brevanta {

/// Sends the finished delivery order off, and follows it to the customer's room. The order stays in the
/// record, for the room to complete.
class Shipment : public Component {
public:
    /// Ships the taken order if it has this id and is ready.
    void ClaimOrder(int orderID);
    void ClaimShownOrder();
    void OrderClaimed();

    [[nodiscard]] bool IsUnderWay() const { return isUnderWay_; }

    Handle<ShippingPopup> shippingPopup;

private:
    void LoadVehicle(int pieceCount);
    Routine UIBeforeLoadScene();

    bool isUnderWay_ = false;
};

}  // namespace brevanta
