#pragma once

#include "scenes/room/room_scene.h"

namespace brevanta {

/// The picture of the finished room, and the popup of the player's own photo.
void AddSharePopup(const RoomStage& stage);

}  // namespace brevanta
