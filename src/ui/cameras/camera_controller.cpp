/*
 * Pans and zooms an orthographic camera inside the world rectangle from `leftdownPos` to
 * `rightabovePos`. OnStart derives the zoom limits and the locked axes; then each frame handles
 * keys, a pinch or a drag, and OnLateUpdate holds the size within its limits. A zoom ends in
 * UpdateTwoObjectDetectLimit, which places the two corner markers again and pushes the view back
 * inside. Pan measures its room from those markers without placing them, so they have to move
 * along with the camera as its children.
 */
#include "ui/cameras/camera_controller.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/widgets/pointer.h"

namespace brevanta {
namespace {

/// A rectangle that is no wider than this does not pan along that axis.
constexpr float kLeastRoomToPan = 0.1f;
// Keeps a pinch from bringing the size down to zero or below, where the view would collapse or
// flip.
constexpr float kSmallestSize = 0.1f;
/// What a held key is worth in each frame, in pixels of pinch.
constexpr float kKeyPinch = 20;
constexpr float kPinchThatRecentres = 0.5f;
constexpr float kRecentringSeconds = 10;

}  // namespace

void CameraController::UpdateTwoObjectDetectLimit(float deltaMagnitudeDiff) {
    PlaceMarkers();
    const Rect view = View();
    Vec2 position = Owner().Position();
    for (const int axis : {0, 1}) {
        if (IsLocked(axis)) continue;
        // A view that is too large ends at the right or upper edge.
        const float push = std::max(0.f, leftdownPos[axis] - view.min[axis]);
        // With bounds -5 to 5, a view from -6 to 4 gets a push of 1, and one from -4 to 6 gets
        // min(0, -1), a move of -1. A view inside the bounds stays put.
        position[axis] += std::min(push, rightabovePos[axis] - view.max[axis]);
    }
    if (deltaMagnitudeDiff > kPinchThatRecentres) {
        position = glm::mix(position, originalCameraPos, Current<Clock>().Delta() / kRecentringSeconds);
    }
    Owner().SetPosition(position);
}

bool CameraController::IsPointerOverUIObject() {
    return Current<PointerRouter>().IsOverInterface();
}

void CameraController::OnInstanceCreate() {
    _camera = Owner().Require<Camera>();
}

void CameraController::OnStart() {
    float& size = _camera->orthographicSize;
    const Vec2 seen = View().Size();
    // The width seen grows in proportion to the size: if size 5 shows 20 units, a limit of 12
    // gives 5 * 12 / 20 = 3.
    orthographicSizeLimitMin = size * sizeRoomLimitMin / seen.x;
    orthographicSizeLimitMax = size * sizeRoomLimitMax / seen.x;

    screenLeftdownPos = Owner().AddChild("leftdown");
    screenRightabovePos = Owner().AddChild("rightabove");
    PlaceMarkers();
    lockMoveX = rightabovePos.x - leftdownPos.x <= kLeastRoomToPan;
    lockMoveY = rightabovePos.y - leftdownPos.y <= kLeastRoomToPan;

    if (const Vec2 area = originRight - originLeft; seen.x < area.x) {
        size *= area.x / seen.x;
        orthographicSizeLimitMax = area.y * size / seen.y;
        UpdateTwoObjectDetectLimit(1);
    }
    originalCameraPos = Owner().Position();
    defaultZoom = turnOnZoom;
    defaultMove = turnOnMove;
}

void CameraController::OnUpdate() {
    const Input& input = Current<Input>();
    // Before anything can cut the frame short, or the next press would carry on the old drag.
    if (!input.Primary().isHeld) startMove = false;

    // A key that would pass a limit returns false, and the frame goes on to touches and dragging.
    if ((input.IsHeld(Key::H) || input.IsHeld(Key::J)) && !ZoomByKeys()) return;
    if (input.Touches().size() == 2) {
        if (turnOnZoom) Pinch();
    } else if (turnOnMove) {
        Drag();
    }
}

void CameraController::OnLateUpdate() {
    float& size = _camera->orthographicSize;
    // Not std::clamp, which requires the lower limit not to exceed the upper; here the upper one
    // wins.
    size = std::min(std::max(size, orthographicSizeLimitMin), orthographicSizeLimitMax);
}

Rect CameraController::View() const {
    return {_camera->ScreenToWorld({0, 0}), _camera->ScreenToWorld(kScreenSize)};
}

void CameraController::PlaceMarkers() {
    const Rect view = View();
    screenLeftdownPos->SetPosition(view.min);
    screenRightabovePos->SetPosition(view.max);
}

bool CameraController::ZoomByKeys() {
    touchesZoom = true;
    const float pinch = Current<Input>().IsHeld(Key::H) ? kKeyPinch : -kKeyPinch;
    const float candidate = _camera->orthographicSize + pinch * orthoZoomSpeed;
    if (candidate < orthographicSizeLimitMin || candidate > orthographicSizeLimitMax) return false;
    _camera->orthographicSize = candidate;
    UpdateTwoObjectDetectLimit(1);
    return true;
}

void CameraController::Pinch() {
    touchesZoom = true;
    const Touch& first = Current<Input>().Touches()[0];
    const Touch& second = Current<Input>().Touches()[1];
    float closing = glm::distance(first.position - first.delta, second.position - second.delta) -
                    glm::distance(first.position, second.position);

    float& size = _camera->orthographicSize;
    const float candidate = size + closing * orthoZoomSpeed;
    // Only the limit in the direction of the pinch is tested, so a size beyond one limit can still
    // come back.
    if (closing < 0 ? candidate < orthographicSizeLimitMin : candidate > orthographicSizeLimitMax)
        closing = 0;
    size = std::max(size + closing * orthoZoomSpeed, kSmallestSize);
    UpdateTwoObjectDetectLimit(closing);
}

void CameraController::Drag() {
    if (Current<Input>().Primary().wentDown) startMove = !IsPointerOverUIObject() && Grab();
    if (!startMove) return;
    // After a zoom the old anchor no longer lies under the pointer, so it is taken again;
    // otherwise the view would jump.
    if (std::exchange(touchesZoom, false)) Grab();
    Pan();
}

bool CameraController::Grab() {
    const Vec2 pointer = Current<Input>().Primary().position;
    if (Current<Physics>().Raycast(*_camera, pointer).empty()) return false;
    startPos = _camera->ScreenToWorld(pointer);
    return true;
}

void CameraController::Pan() {
    // The camera moves opposite to the pointer, which brings the grabbed point back under it.
    Vec2 move = (_camera->WorldToScreen(startPos) - Current<Input>().Primary().position) / kPixelsPerUnit;
    const Vec2 mostBack = leftdownPos - screenLeftdownPos->Position();
    const Vec2 mostForward = rightabovePos - screenRightabovePos->Position();
    for (const int axis : {0, 1}) {
        const float wanted = IsLocked(axis) ? 0 : move[axis];
        move[axis] = wanted < 0   ? std::max(wanted, mostBack[axis])
                     : wanted > 0 ? std::min(wanted, mostForward[axis])
                                  : 0;
        // At an edge the anchor slips, so that the way back begins at once.
        startPos[axis] -= wanted - move[axis];
    }
    // Covers a fraction of the way each frame, 0.2 at speed 10 and 0.02 seconds; the clamp
    // prevents overshooting in a long frame.
    Owner().SetPosition(Owner().Position() + move * Clamp01(Current<Clock>().Delta() * speedCamera));
}

}  // namespace brevanta
