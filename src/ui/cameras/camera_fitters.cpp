/*
 * Fits cameras to the shape of the screen, and an object to a camera's zoom. The camera classes do
 * their work once, as they are created. `SizeByCamera` takes its two sizes at the start and then
 * blends between them in every frame.
 */
#include "ui/cameras/camera_fitters.h"

#include <algorithm>

#include "engine/base/run.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/world.h"

namespace brevanta {

void CropCamera::OnCreate() {
    Camera& camera = Owner().Require<Camera>();
    // With size 5, a 4:3 standard and an aspect of 2 it gets 5 * 1.333 / 2 = 3.33; the width stays
    // 13.33.
    camera.orthographicSize *= standardWidth / standardHeigh / camera.Aspect();
}

void CameraSizeAspect::OnCreate() {
    if (!less && !greater) return;
    Camera& camera = Owner().Require<Camera>();
    const float sameWidth = originalSize * originalAspect / camera.Aspect();
    // `sameWidth` is above `originalSize` just on narrower screens, hence the max for `less`,
    // which wins if both are set.
    camera.orthographicSize = less ? std::max(sameWidth, originalSize) : std::min(sameWidth, originalSize);
}

void CameraSettingForCanvas::OnCreate() {
    if (Canvas* canvas = Owner().Get<Canvas>()) canvas->camera = Current<World>().FindFirst<Camera>();
}

void SizeByCamera::OnStart() {
    defaultSize = Owner().SizeDelta();
    targetSize = defaultSize * (defaultMinCameraSize / defaultMaxCameraSize) * 2.f;
}

void SizeByCamera::OnUpdate() {
    // The two limits must differ, as their difference is the divisor.
    const float distance = Clamp01((camera->orthographicSize - defaultMinCameraSize) /
                                   (defaultMaxCameraSize - defaultMinCameraSize));
    Owner().SetSizeDelta(glm::mix(targetSize, defaultSize, distance));
}

}  // namespace brevanta
