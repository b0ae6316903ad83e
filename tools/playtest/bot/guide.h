#pragma once

#include <optional>

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// The hole in the tutorial's dim, from the top left, and where a drag that it asks for ends.
struct Highlight {
    Vec2 point;
    std::optional<Vec2> dragTo;
};

/// None while the tutorial talks, waits or is done.
std::optional<Highlight> Highlighted();

/// Does what the tutorial shows, and only that: it taps the hole in the dim, a line that waits for a tap, or
/// the page of the story. Where the tutorial leaves the player free, it leaves the choice to free play.
class Guide {
public:
    explicit Guide(Hand& hand) : hand_(hand) {}

    /// False when the tutorial is done, or leaves the player to play.
    bool Step();

private:
    Hand& hand_;
};

}  // namespace brevanta::playtest
