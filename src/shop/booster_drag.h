#pragma once

#include "engine/widgets/pointer.h"

namespace brevanta {

/// On an owned booster's card. A drag scrolls the list, until it leaves the panel to the left: then the card
/// comes along, and letting go of it out there offers to use it. So does a tap, once the tutorial is over.
class BoosterDrag : public Component, public DragHandler, public ClickHandler {
public:
    /// Some card is being handled, so the factory's camera must not pan.
    [[nodiscard]] static bool IsAnyHeld();

    void UseBoosterNow();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    bool canDrag = false;
    /// The card follows the pointer.
    bool dragging = false;
    /// The card is still in the list.
    bool firstDrag = true;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    void Detach();

    Vec2 vContentOrg{0, 0};
};

}  // namespace brevanta
