#pragma once

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Takes what the topmost popup gives, or else closes it, or else waits a moment for it. It never agrees to
/// anything that costs. False when no popup is open.
bool DismissPopup(Hand& hand);

}  // namespace brevanta::playtest
