#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

// What the factory's video offers have in common.

namespace brevanta {

/// The placement of the gift button, the helicopter and the present.
inline constexpr const char* kFreeGiftPlacement = "free_gift";

/// `MyMoney::ShowVideoReward` with callbacks that end with `owner`, and so may capture it.
void RequestVideo(const Tracked& owner, std::string placement, std::function<void()> reward,
                  std::function<void()> failure = {});

[[nodiscard]] bool CanOfferVideo();
/// Before asking again whether a video can be offered.
inline constexpr Seconds kVideoRetry{10};

/// One step of a wait for a stored time. It is short, since the calendar runs on while the game stands still.
[[nodiscard]] Seconds StepTowards(const std::string& time);

}  // namespace brevanta
