#pragma once

#include <functional>

#include "engine/gfx/camera.h"

namespace brevanta {

/// Lets the player drag the factory's map: the camera eases to where the grabbed point is under the finger.
class CameraPanning : public Component {
public:
    static constexpr Vec2 kHome{0, 0};

    /// Empty outside the factory.
    [[nodiscard]] static Handle<CameraPanning> INSTANCE();

    void SetIsLockPanning(bool value) { _ISLOCKPANNING = value; }
    /// Forces panning on or off, until the caller clears `_isCuongChePanning`. While it is off the camera
    /// goes home.
    void SetIsCanPanning(bool value, Vec2 moveTo = kHome);
    void ClampCameraPosition();
    /// Whether the latest press has dragged the map.
    [[nodiscard]] bool HasDragged() const { return isGrabbing_ && hasDragged_; }

    // While either says yes, and nothing is forced, panning is off. An empty one says no.
    std::function<bool()> isTutorialMaskShowing;
    std::function<bool()> isBoosterCardHeld;

    /// Where the camera's centre may go, in world units.
    Rect _clampCameraPos;
    /// The part of the remaining way that the camera covers in each frame.
    float _smoothLerp = 0.3f;
    bool _isCanPanning = true;
    /// `_isCanPanning` is forced.
    bool _isCuongChePanning = false;
    /// The camera stands still, as it does while a popup is open.
    bool _ISLOCKPANNING = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { isGrabbing_ = false; }

    [[nodiscard]] bool IsCalledHome() const;
    void FollowPointer();

    Handle<Camera> _camera_Main;
    /// The grabbed point of the world.
    Vec2 startPointTouch{0, 0};
    /// Where the drag would have the camera, and where it is heading once that is clamped.
    Vec2 temp = kHome;
    Vec2 camera_Pos_Cache = kHome;
    /// `startPointTouch` belongs to the press that is now held.
    bool isGrabbing_ = false;
    Vec2 pressedAt_{0, 0};
    bool hasDragged_ = false;
};

/// A drag that begins on this object, or below it, leaves the camera where it is.
class PanningBlocker : public Component {};

// For a popup, as it opens and closes. Outside the factory they do nothing.
void LockPanning();
void UnlockPanning();

/// A button on the map moves along with a drag, and so is clicked when the drag ends. This makes of `action`
/// one that lets such a click pass.
std::function<void()> UnlessMapDragged(std::function<void()> action);

}  // namespace brevanta
