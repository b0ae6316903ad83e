/*
 * Draws the room through a second camera into a picture held in memory and hands it out as a
 * sprite or as PNG bytes. OnEnable has to run first, because it finds the camera and gives it the
 * target that the reading methods use. Align copies the main camera's framing.
 */
#include "room/sharing/screenshot_camera.h"

#include "engine/gfx/render_target.h"
#include "platform/folders.h"
#include "room/sharing/picture_files.h"

namespace brevanta {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// A quarter of the full size both ways (1920 / 4 and 1080 / 4), so shrinking keeps the
// proportions.
constexpr int kSmallWidth = 480, kSmallHeight = 270;

}  // namespace

void ScreenshotCamera::OnEnable() {
    shotCamera = Owner().Require<Camera>();
    shotCamera->target = std::make_shared<RenderTarget>(kWidth, kHeight);
    SwitchOff();
}

void ScreenshotCamera::Align() {
    shotCamera->SetEnabled(true);
    const Camera* main = Camera::Main();
    // Without a main camera the shot camera is already on and keeps its earlier framing.
    if (!main) return;
    shotCamera->orthographicSize = main->orthographicSize;
    Owner().SetPosition(main->Owner().Position());
}

SpriteRef ScreenshotCamera::GetScreenShotSprite() {
    Align();
    SwitchOff();
    return TakeScreenShotToSprite();
}

std::string ScreenshotCamera::TakeAlignedScreenShot() {
    Align();
    return TakeScreenShot();
}

SpriteRef ScreenshotCamera::TakeScreenShotToSprite() const {
    return MakeSprite(shotCamera->target->Read());
}

std::string ScreenshotCamera::TakeScreenShot() const {
    return shotCamera->target->Read().Resized(kSmallWidth, kSmallHeight).ToPng();
}

// The path is taken by value because the routine goes on after its caller has returned.
Routine ScreenshotCamera::TakeScreenShotAndSave(std::filesystem::path filePath) {
    co_yield EndOfFrame{};
    WritePicture(Current<Disk>(), filePath, TakeScreenShot());
    SwitchOff();
}

SpriteRef ScreenshotCamera::GetTextureOfRoom(const std::string& room) {
    return ReadPicture(Current<Folders>().data / (room + "_shot.png"));
}

}  // namespace brevanta
