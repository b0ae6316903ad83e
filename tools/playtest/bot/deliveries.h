#pragma once

#include "core/record/materials.h"
#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Earns fame as a prepared player does: picks the offer that is soonest made, saves its materials up, takes
/// it only when the deadline is safe, and then crafts and ships it.
class Deliveries {
public:
    explicit Deliveries(Hand& hand) : hand_(hand) {}

    /// Does the next thing, if one can be done now.
    bool Step();
    /// What the taken order, or else the chosen offer, still needs.
    [[nodiscard]] static MaterialAmounts Reserve();

private:
    bool LookAtOffers();
    bool Take(int slot);
    bool WorkOnTakenOrder();
    bool Craft(int taskIndex);
    bool ShowTakenOrder();

    Hand& hand_;
    double nextLook_ = 0;
};

}  // namespace brevanta::playtest
