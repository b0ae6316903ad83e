#pragma once

#include "scenes/room/room_scene.h"

namespace brevanta {

/// The bottom panel, with the cards and Lily's hint, and the truck that fills it.
void AddCardsPanel(const RoomStage& stage);

}  // namespace brevanta
