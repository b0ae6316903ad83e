/*
 * Moves game time and real time on once a frame, and derives the fixed steps from the first and a
 * virtual calendar from the second.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <ctime>

namespace brevanta {
namespace {

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace

void Clock::Advance(double realSeconds) {
    // At a scale of 1, a stall of 2 s moves game time by a third of a second.
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * timeScale;
    delta_ = static_cast<float>(gameSeconds);
    realDelta_ = static_cast<float>(realSeconds);
    time_ += gameSeconds;
    realTime_ += realSeconds;
    ++frame_;
}

bool Clock::TakeFixedStep() {
    // Steps are counted, not summed, so no error builds up. At 0.05 s two are due, for 0.02 and
    // 0.04; the third waits for 0.06.
    if (static_cast<double>(fixedSteps_ + 1) * kFixedStep > time_ + kTolerance) return false;
    ++fixedSteps_;
    return true;
}

DateTime Clock::Now() const {
    if (virtualLaunch_) return virtualLaunch_->AddSeconds(realTime_);
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    const std::tm local = LocalTime(now.tv_sec);
    const int milliseconds = static_cast<int>(now.tv_nsec / 1'000'000);
    return DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec)
        .AddSeconds(milliseconds / 1000.0);
}

int Clock::UtcOffsetMinutes() const {
    return virtualLaunch_ ? 0 : static_cast<int>(LocalTime(std::time(nullptr)).tm_gmtoff / 60);
}

void Clock::ShiftCalendar(double seconds) {
    // `value` throws when the calendar is the system's.
    virtualLaunch_ = virtualLaunch_.value().AddSeconds(seconds);
}

}  // namespace brevanta
