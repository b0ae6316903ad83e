#pragma once

#include <functional>

#include "engine/base/handle.h"

// Whatever comes up unasked, an offer or a reward, waits here for its turn, so that it never lands on another
// or on what the player is using.

namespace brevanta {

/// How long the screen stays free before something comes up on it.
inline constexpr float kOfferPause = 0.5f;

/// No popup is open, the tutorial is done and the scene-change cover is out of the way.
[[nodiscard]] bool IsScreenFree();

/// Calls `show` once the screen has been free for a moment and the pointer is up, after all that were waiting
/// before it. The wait ends with `owner`, so `show` may capture it; what must not be lost with the scene has
/// to be in the record already. An owner has one place in the queue: asking again replaces what it waits to
/// show.
void WhenScreenIsFree(const Tracked& owner, std::function<void()> show);

}  // namespace brevanta
