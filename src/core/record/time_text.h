#pragma once

#include <string>
#include <string_view>

// A moment that must survive a restart is stored as a time text: the local date and time, as in
// "2026-03-02T10:00:00". A text that is empty, or cannot be read, is not set. `DateTime::Parse` gives the
// moment.

namespace brevanta {

[[nodiscard]] bool IsTimeSet(std::string_view text);

[[nodiscard]] std::string TimeNow();
[[nodiscard]] std::string TimeFromNow(double seconds);

/// 0 when the moment has passed or is not set.
[[nodiscard]] double SecondsLeft(std::string_view text);
/// 0 when the moment is yet to come, as after the clock was put back, or is not set.
[[nodiscard]] double SecondsPassed(std::string_view text);

}  // namespace brevanta
