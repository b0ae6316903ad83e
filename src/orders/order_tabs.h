#pragma once

#include "engine/gfx/image.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// The order panel's two tabs, and the switching between its views. The tab of the view that shows stands in
/// front, and is the larger; the other carries a badge when there is something to do in its view.
class OrderTabs : public Component {
public:
    void OnDeliveryTab();
    void OnPickupTab();

    /// Brings the delivery tab to the front.
    void ViewOrderNow();
    /// Brings the pickup tab to the front.
    void QuitCurrentOrderMove();
    /// Switches to the pickup view.
    void QuitCurrentOrder();

    /// The customer's face flies from the preview to where the delivery tab is heading.
    void OrderFly(const Image& previewAvatar);

    /// Opens the order map, once the house level allows it.
    void GetNewOrder();
    void ShowOrderPreview();

    /// Shows the tabs and controls that go with the record's view.
    void ShowHeader();
    void ShowNotices();
    void ShowMapLock();

    /// The pickup tab and the delivery tab.
    Handle<Image> nonOrderImage, orderInfoAvatar;
    Handle<Object> nonOrderMaterialNotice, orderMaterialNotice;
    /// Stands in for the delivery tab while no order is taken.
    Handle<Button> getNewOrder;
    Handle<Object> mapLock;
    /// What only the one view or the other shows.
    Handle<Object> pickupHeader, deliveryHeader;
    /// The template of the flying face.
    Handle<Object> avatarFirstOrder;

    /// The places in front and behind, which is where the pickup tab and the delivery tab start.
    Vec2 vNonOrderOrg{0, 0}, vAvatarOrg{0, 0};
    float backScale = 1;

private:
    void Arrange(Object& front, Object& back);

    /// The tab that is in front, or on its way there.
    Handle<Object> front_;
};

}  // namespace brevanta
