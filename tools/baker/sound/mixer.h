#pragma once

#include "baker/sound/samples.h"
#include "baker/sound/score.h"

namespace brevanta::baker {

/// The finished sound at the score's peak level: wrapped round if it loops, otherwise cut where it has died
/// away. Empty when nothing can be heard.
Channels Mix(const Score& score);

}  // namespace brevanta::baker
