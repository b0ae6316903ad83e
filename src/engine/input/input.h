#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {

enum class Key { H, J, N, Backspace, Delete, Enter, Escape, Left, Right, Home, End, Count };

/// By the enumerator's name, in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger, or the mouse with its left button, in screen pixels. A cancelled touch ends without a click.
struct TouchEvent {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase;
    Vec2 position;
    int finger = 0;
};
struct KeyEvent {
    Key key;
    bool isDown;
};
struct TextEvent {
    std::string text;
};
/// Notches of the mouse wheel; up is positive.
struct WheelEvent {
    float notches;
};
using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

struct Touch {
    int finger;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
};

/// The primary pointer in this frame: the mouse, or the first finger that came down.
struct Pointer {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    bool wentDown = false;
    /// True also in the frame in which it went down.
    bool isHeld = false;
    /// Never in the frame in which it went down.
    bool wentUp = false;
    /// It went up because the touch was cancelled.
    bool wasCancelled = false;
};

/// What the player is doing, frame by frame. The window or a test pushes events; they take effect, in order,
/// at the start of a frame. What follows a press or release of the primary pointer waits for the next frame,
/// so that a quick tap is never lost.
class Input {
public:
    void Push(InputEvent event);
    /// Lets go of everything, as when the window loses focus.
    void ReleaseAll();
    void BeginFrame();

    [[nodiscard]] const Pointer& Primary() const { return primary_; }
    /// The touches that are down, oldest first.
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
    [[nodiscard]] float Wheel() const { return wheel_; }

    [[nodiscard]] bool IsHeld(Key key) const { return heldKeys_[static_cast<int>(key)]; }
    /// This frame's key presses, with their repeats, and typed text, in order.
    [[nodiscard]] const std::vector<std::variant<Key, std::string>>& Typing() const { return typing_; }

private:
    void Apply(const TouchEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event) { typing_.emplace_back(event.text); }
    void Apply(const WheelEvent& event) { wheel_ += event.notches; }
    void ApplyToPrimary(const TouchEvent& event);

    std::deque<InputEvent> queue_;
    Pointer primary_;
    int primaryFinger_ = 0;
    std::vector<Touch> touches_;
    float wheel_ = 0;
    std::bitset<static_cast<int>(Key::Count)> heldKeys_;
    std::vector<std::variant<Key, std::string>> typing_;
};

}  // namespace brevanta
