#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

/// A local date and time, as the wall clock shows it, from the year 1 to the year 9999.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// Ticks of 100 ns since the start of the year 1.
    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what `ToString` writes. A UTC offset behind it is accepted and ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, "2026-03-02T10:00:00", with a fraction of a second when there is one.
    [[nodiscard]] std::string ToString() const;

    /// Stops at the ends of the range.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] double SecondsSince(DateTime earlier) const;
    [[nodiscard]] DateTime StartOfDay() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace brevanta
