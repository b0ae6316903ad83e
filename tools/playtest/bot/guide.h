#pragma once

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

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
