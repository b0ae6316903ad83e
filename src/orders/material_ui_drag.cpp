/*
 * Moves the held material icon with the pointer, draws the popup's other icons after it, and on
 * release crafts if the icon lies on the machine. `IsMaterialDrag` is true from the first move
 * until the release, after which the icons are put back, crafted or not.
 */
#include "orders/material_ui_drag.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gfx/canvas.h"

namespace brevanta {
namespace {

constexpr float kFollowSmoothTime = 0.01f;
/// In world units from the machine.
constexpr float kDropReach = 1;

}  // namespace

void MaterialUIDrag::OnPressDown(const PointerEvent&) {
    Nudge(Owner());
}

void MaterialUIDrag::OnDrag(const PointerEvent& event) {
    Object& icon = Owner();
    // Turns the pointer's screen position into the parent's local space.
    icon.SetLocalPosition(LocalToScreen(*icon.Parent()).Inverse().Point(event.position));
    const Vec2 point = icon.Position();
    Log::Warning("Vpos({:.1f}, {:.1f}, 0.0)", point.x, point.y);
    for (int i = 0; i < kMostMaterialsOfATask; ++i) {
        Object& other = craftDecorPopup->materials[i]->Owner();
        if (&other == &icon) continue;
        // Each icon has its own velocity, which `SmoothDamp` carries from one call to the next.
        other.SetPosition(
            SmoothDamp(other.Position(), point, velocities_[i], kFollowSmoothTime, Current<Clock>().Delta()));
    }
    craftDecorPopup->IsMaterialDrag = true;
}

void MaterialUIDrag::OnEndDrag(const PointerEvent& event) {
    CraftDecorPopup& popup = *craftDecorPopup;
    popup.IsMaterialDrag = false;
    const bool isOnMachine = glm::distance(Owner().Position(), popup.craftMachine->Position()) < kDropReach;
    if (isOnMachine && !event.isCancelled) popup.FinishCraft();
    popup.PutMaterialsBack();
    Nudge(Owner());
}

void Nudge(Object& object) {
    Current<Tweens>().Stop(object);
    // A punch stopped midway would leave the scale off 1, and the next would start from there. The
    // object is held by reference, so it must outlive the tween.
    Tween::PunchScale(object, {0.1f, 0.1f}, 0.4f, 2, 1).OnStop([&object] { object.SetScale(1); });
}

}  // namespace brevanta
