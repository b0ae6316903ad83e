#pragma once

#include <string>
#include <vector>

#include "core/record/player_data.h"

namespace brevanta {

class Random;
class Table;
struct MachineTable;

/// The pieces of one kind of pickup order, and what they are made of.
struct PickupList {
    /// The index of the material that every order of this list needs.
    int mainMaterial = 0;
    int materialCount = 1;
    std::vector<std::string> decors;
};

/// What pickup orders are drawn from. The run's is `Current<PickupTable>()`, from data/pickups.json.
struct PickupTable {
    PickupTable();
    /// Throws `AssetError` for a mistake in the file, and for a piece that has no picture.
    explicit PickupTable(const Table& table);

    std::vector<PickupList> lists;
    /// How many of the lists are open, by the index of the last machine that counts.
    PerMaterial<int> tierCounts{};
    /// What a player's first orders ask for, whatever the factory makes.
    std::vector<double> firstWoodAmounts;
};

/// Moves `prevRandOrderId` on, and returns it. After the largest ids it goes on beyond the first orders'.
int AllocatePickupId(PlayerData& player);

/// A pickup order that asks for about 25 seconds of the factory's output and a part of what it has to spare.
[[nodiscard]] FactoryOrderData MakePickupOrder(int orderID, const PlayerData& player,
                                               const PickupTable& table, const MachineTable& machines,
                                               Random& random);

}  // namespace brevanta
