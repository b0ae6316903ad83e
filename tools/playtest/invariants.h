#pragma once

namespace brevanta {
struct PlayerData;
}

namespace brevanta::playtest {

class Driver;

// What must hold whatever a player does. A check that fails throws `PlayError`.

/// Its amounts are finite and not negative, and it comes back unchanged from being written and read.
void CheckRecord(const PlayerData& player);

/// Checks the live record, and plays on until the screen has a control that can be used. A scene change or a
/// video may take a while to offer one; a dead end never does.
void CheckInvariants(Driver& driver);

}  // namespace brevanta::playtest
