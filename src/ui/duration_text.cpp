/*
 * Formats lengths of time from one table of units. Each public function first turns its argument
 * into whole seconds, picks a leading unit where it needs one, and then formats by integer
 * division, so values are cut off and not rounded.
 */
#include "ui/duration_text.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace brevanta {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Unit {
    int seconds;
    char letter;
    const char* word;
};

// Indices into `kUnits`, so both must keep the same order, from small to large; `unit - 1` is the
// next smaller unit.
enum UnitIndex { kSeconds, kMinutes, kHours, kDays };
constexpr std::array<Unit, 4> kUnits{
    {{1, 's', "seconds"}, {kMinute, 'm', "minutes"}, {kHour, 'h', "hours"}, {kDay, 'd', "days"}}};

int Whole(double seconds) {
    return std::max(0, SaturateToInt(seconds));
}

/// The largest unit, up to `limit`, of which there is a whole one.
int LeadingUnit(int seconds, int limit) {
    while (limit > kSeconds && seconds < kUnits[limit].seconds) --limit;
    // 3599 with a limit of hours gives minutes; 0 gives seconds.
    return limit;
}

std::string InUnit(int seconds, int unit) {
    return fmt::format("{:02}{}", seconds / kUnits[unit].seconds, kUnits[unit].letter);
}

// `unit` must be at least `kMinutes`, since seconds have no smaller unit. For 93784 s in days, 1
// day leaves 7384 s, which is 2 hours: "01d:02h".
std::string InUnitAndNext(int seconds, int unit, char separator) {
    return InUnit(seconds, unit) + separator + InUnit(seconds % kUnits[unit].seconds, unit - 1);
}

}  // namespace

std::string ShortDuration(double seconds) {
    const int whole = Whole(seconds);
    return InUnit(whole, LeadingUnit(whole, kHours));
}

std::string ExactShortDuration(double seconds) {
    const int whole = Whole(seconds);
    // 150 s gives "02m:30s", but 120 s just "02m".
    const bool showsSeconds = LeadingUnit(whole, kHours) == kMinutes && whole % kMinute != 0;
    return showsSeconds ? InUnitAndNext(whole, kMinutes, ':') : ShortDuration(whole);
}

std::string WordedDuration(double seconds) {
    const int whole = Whole(seconds);
    const Unit& unit = kUnits[LeadingUnit(whole, kHours)];
    return fmt::format("{:02} {}", whole / unit.seconds, unit.word);
}

std::string TwoUnitDuration(double seconds, LargestUnit largest) {
    const int whole = Whole(seconds);
    // The cast relies on `LargestUnit` starting at minutes and following the order of `UnitIndex`.
    const int unit = LeadingUnit(whole, kMinutes + static_cast<int>(largest));
    // Below a minute the leading unit would be seconds, so it is raised to keep two units.
    return InUnitAndNext(whole, std::max<int>(unit, kMinutes), ':');
}

std::string SpacedDuration(double seconds) {
    const int whole = Whole(seconds);
    const int unit = LeadingUnit(whole, kDays);
    // A day and 30 minutes gives "01d", because the rest holds no whole hour.
    const bool hasNext = unit > kSeconds && whole % kUnits[unit].seconds >= kUnits[unit - 1].seconds;
    return hasNext ? InUnitAndNext(whole, unit, ' ') : InUnit(whole, unit);
}

std::string MinutesAndSeconds(double seconds) {
    const int whole = Whole(seconds);
    // 7499 s loses its two hours, and the 299 s left give "04:59".
    return fmt::format("{:02}:{:02}", whole % kHour / kMinute, whole % kMinute);
}

std::string HoursAndMinutes(double seconds) {
    const int whole = Whole(seconds);
    return fmt::format("{:02}:{:02}", whole % kDay / kHour, whole % kHour / kMinute);
}

}  // namespace brevanta
