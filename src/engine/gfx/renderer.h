#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/scene_painter.h"

namespace brevanta {

/// Where the screen lies in a window: as large as fits, in the middle, on whole pixels.
Rect Letterbox(Vec2 windowSize);

/// Draws the run's frames. Only `Present` and `Capture` need OpenGL, which they get from the run's
/// `GlContext`; they throw when there is none.
class Renderer {
public:
    /// Turns the scene as it stands into a list of draw calls.
    void Prepare();
    /// Of the prepared frame.
    [[nodiscard]] int DrawCalls() const { return frame_.BatchCount(); }
    [[nodiscard]] const DrawList& PreparedFrame() const { return frame_; }

    /// Draws the prepared frame into the default framebuffer, letterboxed, at the window's own resolution.
    void Present(int windowWidth, int windowHeight);

    /// Prepares the frame and draws it into a picture of the screen's size.
    Bitmap Capture();

private:
    ScenePainter scenePainter_;
    DrawList frame_;
};

}  // namespace brevanta
