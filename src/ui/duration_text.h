#pragma once

#include <string>

namespace brevanta {

// Lengths of time as the player reads them. Fractions of a second are dropped, and what is negative or not a
// number counts as 0.

/// The largest whole unit, up to hours: "24h", "30m", "45s".
std::string ShortDuration(double seconds);
/// The same, but below an hour the seconds that are left over show too: "02m:30s".
std::string ExactShortDuration(double seconds);
/// The largest whole unit as a word: "02 hours", "30 minutes", "45 seconds".
std::string WordedDuration(double seconds);

enum class LargestUnit { Minutes, Hours, Days };

/// Always two units, for a countdown: "01d:00h", "02h:05m", "00m:45s".
std::string TwoUnitDuration(double seconds, LargestUnit largest = LargestUnit::Days);
/// Two units, or one when the second is 0: "01d 04h", "02h", "45s".
std::string SpacedDuration(double seconds);

/// Minutes and seconds, as on a clock: "04:59". Whole hours are left out.
std::string MinutesAndSeconds(double seconds);
/// Hours and minutes, as on a clock: "03:59". Whole days are left out.
std::string HoursAndMinutes(double seconds);

}  // namespace brevanta
