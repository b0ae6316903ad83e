#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Prints a line of JSON for each milestone that the player passes. Those that the save had passed already
/// are not printed.
class Milestones {
public:
    Milestones(Driver& driver, const Hand& hand, std::ostream& out);

    /// Call it between the bot's jobs, with how long it has had nothing useful to do.
    void Update(double idleSeconds);
    [[nodiscard]] bool HasPassed(const std::string& name) const { return passed_.contains(name); }

private:
    void Print(const std::string& name);

    Driver& driver_;
    const Hand& hand_;
    std::ostream& out_;
    std::set<std::string> passed_;
    /// Since the last line.
    double longestIdle_ = 0;
    /// The id of the last delivery order that ran out of time, and how many have.
    int lateOrder_ = 0;
    int lateOrders_ = 0;
};

}  // namespace brevanta::playtest
