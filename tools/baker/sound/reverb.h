#pragma once

#include "baker/sound/samples.h"

namespace brevanta::baker {

/// Adds to `channels` the echoes of `input` in a soft room where a sound dies away in `seconds`.
void AddReverb(const Samples& input, double seconds, Channels& channels);

}  // namespace brevanta::baker
