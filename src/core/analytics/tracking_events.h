/*
 * Expands each list into an enum whose values count from 0 in list order, which the name lookup
 * relies on.
 */
#pragma once

#include <string_view>

namespace brevanta {

#define EVENT(name) name,

enum class TRACKINGEVENTS {
#include "core/analytics/game_events.inc"
};

/// `None` stands for no event.
enum class TUTORIALTRACKINGEVENTS {
#include "core/analytics/tutorial_events.inc"
};

#undef EVENT

std::string_view EventName(TRACKINGEVENTS event);
std::string_view EventName(TUTORIALTRACKINGEVENTS event);

}  // namespace brevanta
