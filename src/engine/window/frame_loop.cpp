/*
 * Each turn waits, passes on the window's queued events and then steps and draws one frame.
 * Waiting comes before the events, so the frame uses the newest input. Focus and minimising events
 * set two flags, from which the audio's pause and the engine's focus follow, and which also decide
 * whether frames are shown and how fast.
 */
#include "engine/window/frame_loop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/gfx/renderer.h"
#include "engine/window/input_events.h"
#include "engine/window/window.h"

namespace brevanta {
namespace {

/// A signal does not always end the wait for an event.
constexpr int kLongestSleepMilliseconds = 500;
constexpr int kFrameRateWithoutFocus = 30;

bool IsFullScreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

}  // namespace

void FrameLoop::Turn() {
    isMinimised_ ? Sleep() : WaitForNextFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (!isMinimised_) ShowFrame();
}

void FrameLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        isClosed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowChange(event.window.event);
    } else if (IsFullScreenKey(event)) {
        // Repeats are dropped here, so holding the key does not flip the mode back and forth or
        // reach the game.
        if (!event.key.repeat) window_.ToggleFullScreen();
    } else if (const auto input = ToInputEvent(event, window_.Size())) {
        Current<Input>().Push(*input);
    }
}

void FrameLoop::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasKeyboard_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasKeyboard_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised_ = false; break;
        default: return;
    }
    Current<AudioOutput>().SetPaused(isMinimised_);
    engine_.SetFocus(hasKeyboard_ && !isMinimised_);
}

void FrameLoop::ShowFrame() {
    const Time now = Time::clock::now();
    engine_.Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());

    Renderer& renderer = Current<Renderer>();
    const glm::ivec2 size = window_.PixelSize();
    renderer.Prepare();
    renderer.Present(size.x, size.y);
    window_.Swap();
}

void FrameLoop::WaitForNextFrame() {
    using namespace std::chrono_literals;
    // A little above the display's rate, so that where swapping waits for the display, that sets the pace.
    const int rate = engine_.HasFocus() ? window_.RefreshRate() + 1 : kFrameRateWithoutFocus;
    std::this_thread::sleep_until(nextFrame_);
    const Time::duration period = Time::duration(1s) / rate;
    // With a period of 10 ms and a frame due at 100 ms, waking at 104 plans the next for 110,
    // which keeps the pace. Waking at 150 plans it for 150, so at most one period of delay is made
    // up and no burst follows.
    nextFrame_ = std::max(nextFrame_, Time::clock::now() - period) + period;
}

void FrameLoop::Sleep() {
    // Passing null leaves the event queued for the poll that follows.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
    lastFrame_ = Time::clock::now();
}

}  // namespace brevanta
