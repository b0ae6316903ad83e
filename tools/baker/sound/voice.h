#pragma once

#include "baker/sound/samples.h"
#include "baker/sound/score.h"

namespace brevanta::baker {

/// One tone of a voice, from silence until its last layer has died away.
Samples RenderTone(const Voice& voice, const Tone& tone);

}  // namespace brevanta::baker
