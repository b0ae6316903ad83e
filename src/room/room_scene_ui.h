#pragma once

#include <optional>

#include "core/single_instance.h"
#include "engine/anim/particles.h"
#include "engine/gfx/camera.h"
#include "engine/widgets/button.h"
#include "room/delivery/order_header.h"

namespace brevanta {

class ReceiptPopup;
class RoomHint;
class RoomHud;
class RoomTasks;
class SharePopup;
class TaskCards;

/// The room scene's controller, on its canvas. It takes the delivery order in, sets the customer's room up
/// for it and leads to the classes that do the scene's work. The record is not changed before the claim, so
/// an order that is left unclaimed can be shipped again.
class RoomSceneUI : public SingleInstance<RoomSceneUI> {
public:
    /// A copy, which outlasts the claim. Null when the player came without an order.
    [[nodiscard]] const FactoryOrderData* GetCurrentFactoryOrderData() const {
        return factoryOrderData ? &*factoryOrderData : nullptr;
    }

    void ShowReceipt();
    /// Pays the order, once, and then opens the share popup.
    void ClaimOrder();
    [[nodiscard]] bool IsClaimed() const { return isClaimed_; }

    /// Leaves for the factory.
    void GotoMap();
    /// Notes how long the factory has been left alone, for which it is paid at full production.
    static void CheckOffline();
    /// The panels stay where they are while the cover fades in.
    void MoveOutUI() {}

    Handle<RoomTasks> tasks;
    Handle<TaskCards> cards;
    Handle<RoomHint> hint;
    Handle<ReceiptPopup> receipt;
    Handle<SharePopup> sharePopup;
    Handle<RoomHud> hud;
    /// Empty when the order's room has no template.
    Handle<Object> room;

    OrderHeader header;
    /// All of the side panel that is about the order.
    Handle<Object> orderPanel;
    Handle<Button> orderClaimButton;
    Handle<Particles> orderFinishFx;
    /// The room camera gets what these two panels leave of the screen.
    Handle<Object> bottomTransform, rightTransform;
    Handle<Camera> mainCamera;

private:
    void OnInstanceCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void NarrowCamera();
    void SetUpOrder();
    void SetUpPieces();
    void SetUpTrash();
    void SetUpWindows();
    void OnTasksChanged();
    Routine UIBeforeLoadScene();

    std::optional<FactoryOrderData> factoryOrderData;
    bool isClaimed_ = false;
    bool isLeaving_ = false;
};

}  // namespace brevanta
