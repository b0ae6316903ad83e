#pragma once

#include <string>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// Takes a photo of the room for the player, shows it, and hands it to the system's share sheet. Its object
/// stays active.
class RoomScreenShot : public Component {
public:
    /// The room as the screen shows it, saved as "room_screen.png" and shared.
    void RoomCapture();
    /// A small picture from the screenshot camera, which is only shown.
    void TakeScreenShot();
    void ConfirmTakeScreenShot() { DenyTakeScreenShot(); }
    void DenyTakeScreenShot();
    /// Lifts the popup over the overlay, or puts it back.
    void SetActiveScreenShotPopup(bool active);

    /// Is left out of a capture.
    Handle<Canvas> interfaceCanvas;
    Handle<Canvas> contentCanas;
    Handle<Object> screenShotCapturePopup;
    Handle<Image> imageCapture;
    /// What became of the photo.
    Handle<Text> noticeText;
    Handle<Object> screenShotBtn;

private:
    Routine Capture();
    Routine ShowOffScreenPicture();
    [[nodiscard]] Bitmap CaptureRoom() const;
    void Show(SpriteRef picture, std::string_view notice);

    bool isCapturing_ = false;
};

}  // namespace brevanta
