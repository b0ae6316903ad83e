#pragma once

#include "playtest/bot/hand.h"

namespace brevanta::playtest {

/// Does the next thing in a customer's room: places a piece, clears litter, gets paid or goes home. False
/// when there is only waiting to do.
bool WorkInRoom(Hand& hand);

}  // namespace brevanta::playtest
