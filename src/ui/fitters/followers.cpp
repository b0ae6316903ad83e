/*
 * Ties an object to another's scale or position in every update, or puts it under a canvas.
 */
#include "ui/fitters/followers.h"

#include "engine/base/run.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/world.h"

namespace brevanta {

void ScaleFollow::OnUpdate() {
    if (transformFollow) Owner().SetScale(transformFollow->Scale());
}

void UIFollowObject::OnStart() {
    vectorDir = {_distanceHorizal, _distanceVerical};
    // Puts the object in place at once, without waiting for the first fixed step.
    OnFixedUpdate();
}

void UIFollowObject::OnFixedUpdate() {
    if (_object) Owner().SetPosition(_object->Position() + vectorDir);
}

void AutoAddCanvas::AutoAdd() {
    for (const Canvas* canvas : Current<World>().FindAll<Canvas>()) {
        // A canvas below this object cannot become its parent.
        if (canvas->Owner().IsInside(Owner())) continue;
        Owner().SetParent(&canvas->Owner());
        Owner().SetScale(1);
        // Set after the new parent, since it is a world position.
        Owner().SetPosition(newPosition);
        return;
    }
}

}  // namespace brevanta
