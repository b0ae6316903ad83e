/*
 * Opens an SDL window with an OpenGL ES 3 context and answers questions about its size and
 * display. Construction goes from video to window to context, and the members' destruction runs
 * the other way, so SDL shuts down last. A failed step throws with SDL's own message attached.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/math.h"

namespace brevanta {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Most of the desktop, in the screen's proportions, and no more than its pixels.
glm::ivec2 FirstSize() {
    constexpr float kShareOfDesktop = 0.8f;
    SDL_Rect desktop{0, 0, 1600, 900};
    // The 1600 by 900 set above serves when SDL cannot tell the bounds.
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = kShareOfDesktop * Vec2(desktop.w, desktop.h) / kScreenSize;
    // Each side of room is a scale at which the screen fits that way; 0.9 and 0.7 give 0.7, and
    // the 1 prevents enlarging. The smallest size is applied last, to each side by itself.
    return glm::max(glm::ivec2(glm::round(kScreenSize * std::min({room.x, room.y, 1.f}))), kSmallestSize);
}

SDL_Window* OpenWindow(const std::string& title) {
    // The attributes count only for windows created after they are set.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = FirstSize();
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The window's context is current on the main thread for as long as the window exists.
class WindowContext : public GlContext {
public:
    void MakeCurrent() override {}
};

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL would fall back on a window that nobody can see. The environment overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would also report touches as mouse events, and a tap would reach the game
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    // Shuts down every SDL subsystem, not just video.
    SDL_Quit();
}

Window::Window(const std::string& title)
    : window_(OpenWindow(title), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // A null window gives a null context, so this one test covers both failures.
    if (!context_) Fail("The graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

std::unique_ptr<GlContext> Window::Context() const {
    return std::make_unique<WindowContext>();
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the icon's pixels, which live until this function returns; SDL copies
    // them for the window, so the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Bytes(), icon.Width(), icon.Height(), 8 * Bitmap::kChannels,
                                           icon.Width() * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    // Starts at zero, so a failed query also falls back on the usual rate of 60.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace brevanta
