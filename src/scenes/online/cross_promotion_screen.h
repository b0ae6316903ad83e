#pragma once

namespace brevanta {

/// The panel of promoted games, over every scene.
void AddCrossPromotion();

}  // namespace brevanta
