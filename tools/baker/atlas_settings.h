#pragma once

#include "baker/atlas_source.h"

namespace brevanta::baker {

/// Adds what its atlas.json says to an atlas: scales, pages, derived sprites and palettes. Throws
/// SourceError.
void ReadAtlasSettings(AtlasSource& atlas);

}  // namespace brevanta::baker
