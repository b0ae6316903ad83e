/*
 * Converts between calendar fields, ISO text and a single count of ticks. `From` and `ToString` go
 * by way of whole days since `kFirstDay` plus the ticks of the day. `Parse` checks the form first,
 * then the ranges, and only then calls `From`, which checks nothing itself. A day has 86,400
 * seconds throughout, with no leap seconds or changes of the clocks.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace brevanta {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
// The tick before the year 10000 begins, about 3.2e18; twice that still fits 64 bits, which
// `AddSeconds` needs.
constexpr std::int64_t kLastTick =
    (chrono::sys_days{chrono::year{10'000} / 1 / 1} - kFirstDay).count() * kTicksPerDay - 1;

chrono::year_month_day Date(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether `text` has the form of `pattern`, in which 0 stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Unequal lengths do not match, so after this `Parse` can cut the fields out at fixed places.
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

int Number(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

/// Takes a leading ".digits" off `text` and gives it in ticks.
std::int64_t TakeFraction(std::string_view& text) {
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) return 0;
    text.remove_prefix(1);
    std::int64_t ticks = 0;
    // For ".25" the weights 1,000,000 and 100,000 give 2,500,000 ticks. After seven digits the
    // weight is 0, so further digits are taken off but add nothing.
    for (std::int64_t weight = DateTime::kTicksPerSecond; !text.empty() && IsDigit(text[0]);
         text.remove_prefix(1)) {
        weight /= 10;
        ticks += weight * (text[0] - '0');
    }
    return ticks;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = (chrono::sys_days{Date(year, month, day)} - kFirstDay).count();
    return {days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (!Matches(text.substr(0, kPattern.size()), kPattern)) return std::nullopt;
    const int year = Number(text.substr(0, 4)), month = Number(text.substr(5, 2)),
              day = Number(text.substr(8, 2));
    const int hour = Number(text.substr(11, 2)), minute = Number(text.substr(14, 2));
    const int second = Number(text.substr(17, 2));
    if (year < 1 || !Date(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    text.remove_prefix(kPattern.size());
    const std::int64_t fraction = TakeFraction(text);
    // What is left may only be an offset; a "." without digits is still here and fails.
    if (!text.empty() && text != "Z" && !Matches(text, "+00:00") && !Matches(text, "-00:00"))
        return std::nullopt;
    return DateTime{From(year, month, day, hour, minute, second).ticks + fraction};
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date = kFirstDay + chrono::days{ticks / kTicksPerDay};
    const std::int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                    unsigned{date.day()}, seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (const std::int64_t fraction = ticks % kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // 2,500,000 ticks become ".2500000" and then ".25". The fraction is not 0, so the trimming
        // stops within it.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // `clamp` would let NaN through, and `llround` has no defined result for it.
    if (std::isnan(seconds)) return *this;
    const double limit = static_cast<double>(kLastTick);
    // Clamped as a double first, since infinity or a huge number does not fit the integer.
    const std::int64_t step = std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit));
    return {std::clamp<std::int64_t>(ticks + step, 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime DateTime::StartOfDay() const {
    return {ticks - ticks % kTicksPerDay};
}

}  // namespace brevanta
