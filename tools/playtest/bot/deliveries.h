#pragma once

#include <set>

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
    [[nodiscard]] MaterialAmounts Reserve() const;

private:
    /// The slot of the offer that is soonest made, or 0 when none can be.
    [[nodiscard]] int BestSlot() const;
    bool LookAtOffers(bool paysForNew);
    bool Take(int slot);
    bool WorkOnTakenOrder();
    bool Craft(int taskIndex);
    bool ShowTakenOrder();

    Hand& hand_;
    double nextLook_ = 0;
    /// The ids of the orders that have been taken. Their offers stay on the map.
    std::set<int> taken_;
};

}  // namespace brevanta::playtest
