#pragma once

#include "engine/gfx/camera.h"

namespace brevanta {

/// Lets its camera show the width that it would show on a screen of the standard shape.
class CropCamera : public Component {
public:
    float standardWidth = 1024;
    float standardHeigh = 768;

private:
    void OnCreate() override;
};

/// Lets its camera keep the width that it was set up with, but only on narrower screens (`less`) or only on
/// wider ones (`greater`).
class CameraSizeAspect : public Component {
public:
    float originalSize = kScreenSize.y / 2 / kPixelsPerUnit;
    float originalAspect = kScreenSize.x / kScreenSize.y;
    bool less = false;
    bool greater = false;

private:
    void OnCreate() override;
};

/// Gives the canvas on its object the first camera.
class CameraSettingForCanvas : public Component {
    void OnCreate() override;
};

/// Resizes its object as a camera zooms. At the farthest zoom it has the size that it started with.
class SizeByCamera : public Component {
public:
    Handle<Camera> camera;
    /// The range of the camera's orthographic size.
    float defaultMaxCameraSize = 1, defaultMinCameraSize = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 defaultSize{0, 0};
    /// At the closest zoom.
    Vec2 targetSize{0, 0};
};

}  // namespace brevanta
