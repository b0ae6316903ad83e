#pragma once

#include <filesystem>
#include <string>

#include "core/single_instance.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// Takes pictures of the room without its interface, through the camera on its own object. They are drawn at
/// 1920 x 1080 whatever the window's size.
class ScreenshotCamera : public SingleInstance<ScreenshotCamera> {
public:
    /// With the main camera's framing. The camera is off afterwards.
    SpriteRef GetScreenShotSprite();
    /// A small PNG with the main camera's framing. The camera stays on until `SwitchOff`.
    std::string TakeAlignedScreenShot();
    void SwitchOff() { shotCamera->SetEnabled(false); }

    // These three keep the framing that the camera has.
    [[nodiscard]] SpriteRef TakeScreenShotToSprite() const;
    /// A PNG of 480 x 270.
    [[nodiscard]] std::string TakeScreenShot() const;
    /// At the end of the frame. A file that cannot be written is logged.
    Routine TakeScreenShotAndSave(std::filesystem::path filePath);

    /// The picture "<room>_shot.png" of the data folder; null when there is none.
    [[nodiscard]] static SpriteRef GetTextureOfRoom(const std::string& room);

private:
    void OnEnable() override;

    void Align();

    Handle<Camera> shotCamera;
};

}  // namespace brevanta
