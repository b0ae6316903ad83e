#pragma once

#include <array>

#include "engine/widgets/pointer.h"
#include "orders/craft_decor_popup.h"

namespace brevanta {

/// Lets a material's icon of the crafting popup be dragged to the machine. The other icons come along.
class MaterialUIDrag : public Component, public PressHandler, public DragHandler {
public:
    explicit MaterialUIDrag(CraftDecorPopup& popup) : craftDecorPopup(popup) {}

    void OnPressDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Handle<CraftDecorPopup> craftDecorPopup;
    std::array<Vec2, kMostMaterialsOfATask> velocities_{};
};

/// A small swell and settle, for an object whose scale is 1.
void Nudge(Object& object);

}  // namespace brevanta
