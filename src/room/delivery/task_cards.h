#pragma once

#include "engine/base/event.h"
#include "room/delivery/decor_ui_drag.h"

namespace brevanta {

class ShippingPopup;

/// The cards in the room's bottom panel, one for each ordered piece, and their arrival on the truck.
class TaskCards : public Component {
public:
    /// Its card cannot be seen or dragged until `ShowDecorTask`.
    void AddDecorItemToList(Item& item, int taskIndex, int theme);

    /// Has the truck drop the pieces on their cards.
    Routine MoveInUI();
    void ShowDecorTask();
    [[nodiscard]] bool HaveArrived() const { return haveArrived_; }

    Event<> onArrived;

    /// Its children are the cards that are still to be dragged.
    Handle<Object> decorContent;
    /// What each card lies on, and leaves behind. They are hidden until they get one.
    std::vector<Handle<Object>> trays;
    Handle<Object> listDecorItemPref;
    Handle<SpriteRenderer> uiDragOutline;
    Handle<Camera> mainCamera;
    Handle<Camera> uiCamera;
    Handle<ShippingPopup> shippingPopup;

private:
    bool haveArrived_ = false;
};

}  // namespace brevanta
