/*
 * Finds cameras through the roster that each one joins on creation, and maps the world to pixels.
 * PixelRect is the base of the mapping: it places the viewport within the render target, or within
 * the screen when there is none.
 */
#include "engine/gfx/camera.h"

#include <algorithm>

#include "engine/gfx/render_target.h"
#include "engine/gfx/roster.h"
#include "engine/scene/object.h"

namespace brevanta {

Camera* Camera::Main() {
    Camera* waking = nullptr;
    for (const Handle<Camera>& camera : Current<Roster<Camera>>().Members()) {
        if (camera->Owner().tag != kMainTag) continue;
        if (camera->IsLive()) return camera.Get();
        // While a scene comes to life, the camera may be asked for before it has been enabled.
        if (camera->IsEnabled() && camera->Owner().IsActiveInHierarchy()) waking = camera.Get();
    }
    return waking;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> cameras;
    for (const Handle<Camera>& camera : Current<Roster<Camera>>().Members()) cameras.push_back(camera.Get());
    // Cameras of equal order keep the roster's order, so they do not swap between frames.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? target->Size() : kScreenSize;
    return {viewport.min * whole, viewport.max * whole};
}

Rect Camera::ScreenAreaFor(int layer) const {
    return IsLive() && !target && (layers >> layer & 1) ? PixelRect() : Rect{};
}

Affine Camera::WorldToScreen() const {
    const Rect pixels = PixelRect();
    // Half the viewport's height shows orthographicSize units: 1080 pixels at a size of 5.4 give
    // 100 pixels a unit.
    const float scale = pixels.Size().y / 2 / orthographicSize;
    // The shift puts the camera's own position at the viewport's centre.
    return {{scale, 0}, {0, scale}, pixels.Center() - Owner().Position() * scale};
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.min) / pixels.Size();
}

void Camera::OnCreate() {
    Current<Roster<Camera>>().Join(*this);
}

}  // namespace brevanta
