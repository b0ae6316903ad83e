#pragma once

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Now and then claims the achievements that are due and uses a booster that the player owns. It watches no
/// videos, so the pacing that the bot measures does not depend on them.
class Rewards {
public:
    explicit Rewards(Hand& hand) : hand_(hand) {}

    /// False when it gains nothing.
    bool Step();

private:
    bool ClaimAchievements();
    bool UseBooster();

    Hand& hand_;
    double nextLook_ = 0;
};

}  // namespace brevanta::playtest
