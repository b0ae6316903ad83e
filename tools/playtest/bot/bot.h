#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace brevanta::playtest {

/// Whether the bot can be asked to play until this: "tutorial", "delivery", "delivery:N" or "prestige:N".
[[nodiscard]] bool IsBotGoal(const std::string& milestone);

/// Plays as a sensible person would, from wherever the save stands, until the milestone is passed. It prints
/// each milestone on the way, and throws `PlayError` when it makes no progress or an invariant breaks.
void RunBot(Driver& driver, const std::string& until, std::ostream& out);

}  // namespace brevanta::playtest
