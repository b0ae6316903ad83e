#pragma once

#include <functional>

namespace brevanta {

/// How long the stand-ins for online services take to answer, in real seconds.
inline constexpr double kTestLatency = 0.25;

/// Calls `job` in the first coming frame in which so many real seconds have passed and `isReady`, if there is
/// one, holds. Neither leaves the main thread.
void CallLater(double seconds, std::function<void()> job, std::function<bool()> isReady = {});

}  // namespace brevanta
