/*
 * Collects input events in a queue and turns them into the state of one frame. `BeginFrame` first
 * clears what belongs to the last frame alone, then applies events until the queue is empty or the
 * primary pointer has gone down or up. Held keys and touches carry over from frame to frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace brevanta {

using Phase = TouchEvent::Phase;

std::optional<Key> KeyNamed(std::string_view name) {
    // The index is cast to `Key`, so the names must keep the order of the enumerators: "n" stands
    // at 2, as `Key::N` does.
    constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames = {
        "h", "j", "n", "backspace", "delete", "enter", "escape", "left", "right", "home", "end"};
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (std::ranges::equal(name, kNames[i], {}, lower)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

void Input::Push(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::ReleaseAll() {
    queue_.clear();
    heldKeys_.reset();
    // Newest first, because a held primary touch is the oldest and its end stops `BeginFrame`;
    // this way the others end in the same frame.
    for (auto touch = touches_.rbegin(); touch != touches_.rend(); ++touch) {
        Push(TouchEvent{Phase::Cancel, touch->position, touch->finger});
    }
}

void Input::BeginFrame() {
    primary_ = {.position = primary_.position, .isHeld = primary_.isHeld};
    for (Touch& touch : touches_) touch.delta = {0, 0};
    wheel_ = 0;
    typing_.clear();
    while (!queue_.empty() && !primary_.wentDown && !primary_.wentUp) {
        std::visit([this](const auto& event) { Apply(event); }, queue_.front());
        queue_.pop_front();
    }
}

void Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    // Must come before `touches_` changes, since empty means that no finger was down. A second
    // finger therefore never becomes primary while another touch is down.
    if (touches_.empty() || (primary_.isHeld && event.finger == primaryFinger_)) ApplyToPrimary(event);

    if (touch == touches_.end()) {
        if (event.phase == Phase::Down) touches_.push_back({event.finger, event.position, {0, 0}});
    } else if (event.phase == Phase::Up || event.phase == Phase::Cancel) {
        touches_.erase(touch);
    } else {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
}

void Input::Apply(const KeyEvent& event) {
    heldKeys_[static_cast<int>(event.key)] = event.isDown;
    if (event.isDown) typing_.emplace_back(event.key);
}

void Input::ApplyToPrimary(const TouchEvent& event) {
    if (primary_.isHeld) {
        primary_.delta += event.position - primary_.position;
        primary_.wasCancelled = event.phase == Phase::Cancel;
        primary_.wentUp = event.phase == Phase::Up || primary_.wasCancelled;
        primary_.isHeld = !primary_.wentUp;
    } else if (event.phase == Phase::Down) {
        primary_.wentDown = primary_.isHeld = true;
        primaryFinger_ = event.finger;
    }
    primary_.position = event.position;
}

}  // namespace brevanta
