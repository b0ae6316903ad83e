#pragma once

#include "scenes/room/room_scene.h"

namespace brevanta {

/// The meter, the sparkles and the flying bonuses.
void AddPlacementEffects(const RoomStage& stage);

}  // namespace brevanta
