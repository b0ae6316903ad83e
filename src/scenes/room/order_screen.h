#pragma once

#include "scenes/room/room_scene.h"

namespace brevanta {

/// The side panel: the customer, the reward, the tasks, the claim and the way back.
void AddOrderPanel(const RoomStage& stage);

}  // namespace brevanta
