#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

namespace brevanta {

/// The run's only source of time. Game time follows the time scale; real time does not; the calendar is the
/// system's, or a virtual one that follows real time.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// After a stall, game time moves on by this much at most.
    static constexpr double kLongestFrame = 1.0 / 3;
    /// Times that are sums of frames count as equal when they are this close.
    static constexpr double kTolerance = 1e-5;

    explicit Clock(std::optional<DateTime> virtualLaunch) : virtualLaunch_(virtualLaunch) {}

    /// Begins a frame.
    void Advance(double realSeconds);
    /// Whether a fixed step is due; it then counts as taken.
    bool TakeFixedStep();

    /// The length of this frame in game time.
    [[nodiscard]] float Delta() const { return delta_; }
    [[nodiscard]] float RealDelta() const { return realDelta_; }
    /// Seconds of game time since launch.
    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] double RealTime() const { return realTime_; }
    [[nodiscard]] std::int64_t Frame() const { return frame_; }

    [[nodiscard]] DateTime Now() const;
    /// How far the local time is ahead of UTC; 0 on a virtual calendar.
    [[nodiscard]] int UtcOffsetMinutes() const;
    /// Moves a virtual calendar without any frame passing.
    void ShiftCalendar(double seconds);

    float timeScale = 1;

private:
    std::optional<DateTime> virtualLaunch_;
    float delta_ = 0;
    float realDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::int64_t fixedSteps_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace brevanta
