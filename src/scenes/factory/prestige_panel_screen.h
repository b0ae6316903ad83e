#pragma once

#include "orders/map/prestige_panel.h"

namespace brevanta {

/// The panel, over all else in `mapRoot`, and the button in `mapPanel` that opens it.
PrestigePanel& AddPrestigePanel(Object& mapRoot, Object& mapPanel);

/// Three empty stars of this size, each with its lit twin.
StarRow AddStarRow(Object& parent, Vec2 at, float size);

}  // namespace brevanta
