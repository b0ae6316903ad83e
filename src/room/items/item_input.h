#pragma once

#include "engine/physics/collider.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

class Item;

/// Turns the pointer into the taps and drags of the item on its object. A press comes by one way only:
/// through the item's collider when no interface is in the way, and otherwise as whatever events the
/// interface passes on. It is switched off while the item is locked.
class ItemInput : public Component, public ColliderPressHandler, public ClickHandler, public DragHandler {
public:
    void OnColliderDown() override;
    void OnColliderHeld() override;
    void OnColliderUp() override;
    void OnColliderClick() override;

    void OnClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    enum class Press { None, MayBeTap, Dragging };

    [[nodiscard]] Item& OwnItem() const;
    void Tap();
    void BeginDrag();
    void FinishDrag();

    Press press_ = Press::None;
    Vec2 pressedAt_{0, 0};
};

}  // namespace brevanta
