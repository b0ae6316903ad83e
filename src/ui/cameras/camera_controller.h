#pragma once

#include "core/single_instance.h"
#include "engine/gfx/camera.h"

namespace brevanta {

/// The room's camera. A pinch, or the keys H and J, zooms it; a drag that grabs a collider pans it. The view
/// stays inside a rectangle of the world.
class CameraController : public SingleInstance<CameraController> {
public:
    /// Pushes the view back inside its rectangle. Above 0.5, `deltaMagnitudeDiff` also draws the camera a
    /// little towards where it started.
    void UpdateTwoObjectDetectLimit(float deltaMagnitudeDiff);
    [[nodiscard]] static bool IsPointerOverUIObject();

    /// How many times a second the camera covers what is left of a pan.
    float speedCamera = 10;
    /// The corners of the rectangle in which the view stays.
    Vec2 leftdownPos{-12.5f, -8.13f}, rightabovePos{12.5f, 7};
    /// Orthographic size to a pixel of pinch. A key zooms by 20 such pixels in each frame.
    float orthoZoomSpeed = 0.5f;
    /// The width of the view at the closest and at the farthest zoom.
    float sizeRoomLimitMin = 13, sizeRoomLimitMax = 25;
    bool turnOnZoom = true, turnOnMove = true;
    /// What those two were at the start, for whoever switches them off for a while.
    bool defaultZoom = true, defaultMove = true;
    /// The corners of the area whose whole width shows at the start.
    Vec2 originLeft{-9.5f, -5.3f}, originRight{9.5f, 5.3f};

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// The part of the world that the screen shows.
    [[nodiscard]] Rect View() const;
    [[nodiscard]] bool IsLocked(int axis) const { return axis == 0 ? lockMoveX : lockMoveY; }
    void PlaceMarkers();
    /// False when the step would leave the range.
    bool ZoomByKeys();
    void Pinch();
    void Drag();
    /// Takes the point under the pointer as the anchor, if a collider lies there.
    bool Grab();
    void Pan();

    Handle<Camera> _camera;
    /// The grabbed point of the world.
    Vec2 startPos{0, 0};
    /// Children of the camera, at two corners of the screen.
    Handle<Object> screenLeftdownPos, screenRightabovePos;
    bool startMove = false;
    float orthographicSizeLimitMin = 0, orthographicSizeLimitMax = 0;
    Vec2 originalCameraPos{0, 0};
    /// There has been a zoom since `startPos` was taken.
    bool touchesZoom = false;
    bool lockMoveX = false, lockMoveY = false;
};

}  // namespace brevanta
