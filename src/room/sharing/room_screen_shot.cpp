/*
 * Photographs the room in two ways and shows the result in one popup. The full capture hides the
 * interface, crops the screen to the camera's rectangle, shows the picture and writes it in a
 * background task; its routine polls a shared flag and opens the share sheet only after a
 * successful write. The small picture comes from the screenshot camera and goes straight to the
 * popup. Denying closes the popup and switches that camera off.
 */
#include "room/sharing/room_screen_shot.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/gfx/renderer.h"
#include "platform/folders.h"
#include "platform/share_sheet.h"
#include "room/sharing/picture_files.h"
#include "room/sharing/screenshot_camera.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

constexpr float kCheckPeriod = 0.05f;
constexpr int kRestingSortOrder = 1;

enum class Writing { UnderWay, Done, Failed };
using Progress = std::shared_ptr<std::atomic<Writing>>;

// Packing a picture of this size takes many frames.
Progress WriteInBackground(Bitmap picture, Disk::Path file) {
    // Shared by the task and the waiting routine, so the flag lives until both have let go of it.
    const auto progress = std::make_shared<std::atomic<Writing>>(Writing::UnderWay);
    // The disk is looked up here and captured by reference, so it must outlive the task; the
    // picture and the path are moved in.
    Current<Tasks>().Start("pictures", [progress, &disk = Current<Disk>(), picture = std::move(picture),
                                        file = std::move(file)] {
        *progress = WritePicture(disk, file, picture.ToPng()) ? Writing::Done : Writing::Failed;
    });
    return progress;
}

/// Also when the new one cannot be written, so that no stale photo is left behind.
void RemoveOldPicture(const Disk::Path& file) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) std::filesystem::remove(file, error);
    if (error) Log::Warning("The old picture {} could not be removed: {}", file.string(), error.message());
}

}  // namespace

void RoomScreenShot::RoomCapture() {
    // The flag stays set until the file is written, so two captures never work on it at once.
    if (!std::exchange(isCapturing_, true)) StartRoutine(Capture());
}

Routine RoomScreenShot::Capture() {
    // Only a file that has just been written is shared, so never the picture of an earlier room.
    const Disk::Path file = Current<Folders>().data / "room_screen.png";
    RemoveOldPicture(file);
    co_yield NextFrame{};
    co_yield EndOfFrame{};
    const Bitmap picture = CaptureRoom();
    Show(MakeSprite(picture), "Saving...");

    const Progress progress = WriteInBackground(picture, file);
    while (*progress == Writing::UnderWay) co_yield Seconds{kCheckPeriod};
    // The text that Open returns becomes the notice, in place of "Saving...".
    noticeText->SetText(*progress == Writing::Done ? Current<ShareSheet>().Open("See my room!", file)
                                                   : "The photo could not be saved.");
    isCapturing_ = false;
}

Bitmap RoomScreenShot::CaptureRoom() const {
    // Nothing yields before the canvas is enabled again, so no other routine finds it off.
    interfaceCanvas->SetEnabled(false);
    const Bitmap screen = Current<Renderer>().Capture();
    interfaceCanvas->SetEnabled(true);

    // Where the panels were, there is nothing.
    const Rect room = Camera::Main()->PixelRect();
    // The camera's rectangle counts y from the bottom, the bitmap from the top. On a screen 1080
    // high, a room from y 270 to 1080 starts at row 0 and is 810 rows high.
    return screen.Cropped(SaturateToInt(room.min.x), SaturateToInt(kScreenSize.y - room.max.y),
                          SaturateToInt(room.Size().x), SaturateToInt(room.Size().y));
}

void RoomScreenShot::TakeScreenShot() {
    StartRoutine(ShowOffScreenPicture());
}

Routine RoomScreenShot::ShowOffScreenPicture() {
    const std::string currentScreenShotData = ScreenshotCamera::Instance()->TakeAlignedScreenShot();
    co_yield EndOfFrame{};
    screenShotBtn->SetActive(false);
    Show(SpriteFromPng(currentScreenShotData), "");
}

void RoomScreenShot::Show(SpriteRef picture, std::string_view notice) {
    imageCapture->sprite = std::move(picture);
    noticeText->SetText(notice);
    screenShotCapturePopup->SetActive(true);
}

void RoomScreenShot::DenyTakeScreenShot() {
    screenShotCapturePopup->SetActive(false);
    screenShotBtn->SetActive(true);
    imageCapture->sprite = nullptr;
    SetActiveScreenShotPopup(false);
    if (const Handle<ScreenshotCamera> camera = ScreenshotCamera::Instance()) camera->SwitchOff();
}

void RoomScreenShot::SetActiveScreenShotPopup(bool active) {
    // One above the overlay's order, so the popup is drawn over it.
    contentCanas->sortOrder = active ? PopupManager::kSortOrder + 1 : kRestingSortOrder;
}

}  // namespace brevanta
