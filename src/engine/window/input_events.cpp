/*
 * Translates SDL's mouse, touch, key, wheel and text events into the game's own. Mouse and touch
 * points share one path, which maps window coordinates through the letterbox to screen
 * coordinates, while events with no meaning for the game become nullopt.
 */
#include "engine/window/input_events.h"

#include <SDL.h>

#include "engine/gfx/renderer.h"

namespace brevanta {
namespace {

using Phase = TouchEvent::Phase;

constexpr int kMouseFinger = -1;

std::optional<InputEvent> FromPointer(Phase phase, Vec2 windowPoint, int finger, glm::ivec2 windowSize) {
    const Rect shown = Letterbox(windowSize);
    // SDL counts y down from the top and the game counts it up, so in a window 900 high a y of 100
    // becomes 800. The place within the shown rectangle is then a share of it, scaled to the
    // screen.
    const Vec2 point =
        (Vec2(windowPoint.x, windowSize.y - windowPoint.y) - shown.min) / shown.Size() * kScreenSize;
    // What waits beside the screen cannot be pressed through the black bars.
    if (phase == Phase::Down && !Rect{{0, 0}, kScreenSize}.Contains(point)) return std::nullopt;
    // Moves and releases outside the screen still pass, so a press that began on it can end.
    return TouchEvent{phase, point, finger};
}

std::optional<InputEvent> FromMouse(Phase phase, int x, int y, glm::ivec2 windowSize) {
    return FromPointer(phase, Vec2(x, y) + 0.5f, kMouseFinger, windowSize);
}

std::optional<InputEvent> FromFinger(Phase phase, const SDL_TouchFingerEvent& event, glm::ivec2 windowSize) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // Keeps the low 31 bits, so the number is never negative and cannot equal the mouse's -1.
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    return FromPointer(phase, Vec2(event.x, event.y) * Vec2(windowSize), finger, windowSize);
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool isEnter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    // SDL calls these keys Return and Keypad Enter, so both are mapped by hand.
    const std::optional<Key> key = isEnter ? Key::Enter : KeyNamed(SDL_GetKeyName(code));
    if (!key) return std::nullopt;
    return KeyEvent{*key, event.type == SDL_KEYDOWN};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, glm::ivec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FromMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                             event.button.y, windowSize);
        case SDL_MOUSEMOTION: return FromMouse(Phase::Move, event.motion.x, event.motion.y, windowSize);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return FromFinger(Phase::Down, event.tfinger, windowSize);
        case SDL_FINGERMOTION: return FromFinger(Phase::Move, event.tfinger, windowSize);
        case SDL_FINGERUP: return FromFinger(Phase::Up, event.tfinger, windowSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace brevanta
