#pragma once

#include <string_view>

#include "engine/base/date_time.h"

// The two notifications that call an absent player back.
namespace brevanta {

/// The action of the daily reminder's button.
inline constexpr std::string_view kFreeBoosterAction = "FREE_BOOSTER_REWARD_BACKGROUND";

/// One reminder a day after `now`, and the offer of a free booster at 20:00 every day.
void ScheduleReminders(DateTime now);
void CancelReminders();

}  // namespace brevanta
