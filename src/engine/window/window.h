#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/gl_context.h"

struct SDL_Window;

namespace brevanta {

/// The program's resizable window. It is made before a run and outlives it. While it exists, SIGINT and
/// SIGTERM arrive as a request to close it.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);

    /// What the run draws with in place of its offscreen context.
    [[nodiscard]] std::unique_ptr<GlContext> Context() const;

    void SetIcon(Bitmap icon);
    void ToggleFullScreen();
    /// Shows what has been drawn.
    void Swap();

    /// In the units of the pointer, which on a dense display are larger than pixels.
    [[nodiscard]] glm::ivec2 Size() const;
    [[nodiscard]] glm::ivec2 PixelSize() const;
    /// Of the display that the window is on, in frames a second.
    [[nodiscard]] int RefreshRate() const;

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace brevanta
