/*
 * Expands the lists behind the enums a second time, as strings, so that an event's value is the
 * index of its name.
 */
#include "core/analytics/tracking_events.h"

#include <array>

namespace brevanta {
namespace {

#define EVENT(name) #name,

constexpr std::array kGameEventNames{
#include "core/analytics/game_events.inc"
};

constexpr std::array kTutorialEventNames{
#include "core/analytics/tutorial_events.inc"
};

#undef EVENT

}  // namespace

std::string_view EventName(TRACKINGEVENTS event) {
    // A value outside the list throws std::out_of_range.
    return kGameEventNames.at(static_cast<std::size_t>(event));
}

std::string_view EventName(TUTORIALTRACKINGEVENTS event) {
    return kTutorialEventNames.at(static_cast<std::size_t>(event));
}

}  // namespace brevanta
