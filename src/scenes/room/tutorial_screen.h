#pragma once

namespace brevanta {

struct RoomStage;

/// The room's share of the first delivery's steps: placing the pieces, the claim and the receipt.
void AddRoomTutorialSteps(const RoomStage& stage);

}  // namespace brevanta
