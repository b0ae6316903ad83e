#pragma once

#include <vector>

#include "core/single_instance.h"
#include "engine/base/event.h"

namespace brevanta {

class CraftDecorPopup;
class DeliveryView;
class ExtraOrders;
class MaterialPopup;
class OrderDeadline;
class OrderTabs;
class PickupQueue;
class PickupView;
class Shipment;
class TaskSlot;

/// The panel at the foot of the factory. One row of slots shows either the pickup queue or the delivery order
/// that has been taken, as `isViewOrder` of the record says. This class starts the panel, keeps it in step
/// with the materials, and leads to the classes that do its work.
class OrderPanel : public SingleInstance<OrderPanel> {
public:
    /// The orders' share of the factory's start-up, before the top bar is painted.
    void StartUp();
    void OnMaterialChanged();

    /// Brings the panel up. It stays out of sight until a new player's first order.
    void Reveal();

    Handle<OrderTabs> tabs;
    Handle<DeliveryView> delivery;
    Handle<OrderDeadline> deadline;
    Handle<Shipment> shipment;
    Handle<PickupView> pickup;
    Handle<PickupQueue> queue;
    Handle<ExtraOrders> extraOrders;
    Handle<MaterialPopup> materialPopup;
    Handle<CraftDecorPopup> craftDecorPopup;

    /// All that is seen of the panel.
    Handle<Object> orderView;
    std::vector<Handle<TaskSlot>> slots;

    // For the order map and its preview to bind.
    Event<> onMapWanted;
    /// With the slot to show.
    Event<int> onPreviewWanted;
    /// The map is to be redrawn, and the preview closed.
    Event<> onOrderGivenUp;

    /// The tutorial has let pickup orders come by themselves, which is when the quests begin.
    Event<> onGenerationAllowed;
};

/// Asking outside the factory is a fault.
inline OrderPanel& Orders() {
    return *OrderPanel::Instance();
}

}  // namespace brevanta
