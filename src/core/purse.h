#pragma once

namespace brevanta {

// Each changes the player's record and tells the tracking service. A negative amount spends.
void AddGems(int amount);
void AddCoins(double amount);

}  // namespace brevanta
