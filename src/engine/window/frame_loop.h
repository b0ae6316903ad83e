#pragma once

#include <chrono>

union SDL_Event;

namespace brevanta {

class Engine;
class Window;

/// Runs an engine in a window, in real time: hands it the window's events, steps it, and shows its frames no
/// faster than the display can.
class FrameLoop {
public:
    FrameLoop(Window& window, Engine& engine) : window_(window), engine_(engine) {}

    /// Shows one frame. While the window is minimised it sleeps for a moment instead, and that time does not
    /// pass in the game.
    void Turn();

    /// The player has closed the window, or the process has been asked to end.
    [[nodiscard]] bool IsClosed() const { return isClosed_; }

private:
    using Time = std::chrono::steady_clock::time_point;

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ShowFrame();
    void WaitForNextFrame();
    void Sleep();

    Window& window_;
    Engine& engine_;
    Time lastFrame_ = Time::clock::now();
    Time nextFrame_;
    /// Without a window manager nobody ever says so.
    bool hasKeyboard_ = true;
    bool isMinimised_ = false;
    bool isClosed_ = false;
};

}  // namespace brevanta
