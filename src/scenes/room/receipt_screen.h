#pragma once

#include "scenes/room/room_scene.h"

namespace brevanta {

/// The receipt, with its two videos and Lily.
void AddReceipt(const RoomStage& stage);

}  // namespace brevanta
