#pragma once

#include <array>
#include <string_view>

#include "core/record/player_data.h"

namespace brevanta {

/// The level that a machine must have reached before a prestige step can be taken.
struct PrestigeMachineLevel {
    int machineID = 1;
    int machineLevel = 0;
};

/// Two of every three prestige steps enhance the factory; the third moves to a new map and starts it over.
namespace prestige {

/// Of the step that brought the count to `newCount`.
[[nodiscard]] bool IsMove(int newCount);

/// What a move makes the multiplier of orders, for a factory that earns `coinRate` a second.
[[nodiscard]] double Multiplier(double coinRate);

/// The coins that the player's next step costs.
[[nodiscard]] double Cost(const PlayerData& player);
/// There is a step left, and more coins than it costs.
[[nodiscard]] bool CanStep(const PlayerData& player);

/// Leaves the player what a new map begins with. The house, gems, boosters and fame are kept.
void StartOver(PlayerData& player, double multiplier);

struct Reward {
    std::array<std::string_view, 2> boosters;
    int gems;
};
inline constexpr Reward kEnhanceReward{{"Booster_2.1", "Booster_4.1"}, 50};
inline constexpr Reward kMoveReward{{"Booster_1.2", "Booster_2.2"}, 100};

}  // namespace prestige
}  // namespace brevanta
