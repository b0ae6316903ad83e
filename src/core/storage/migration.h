#pragma once

#include "core/record/player_data.h"

namespace brevanta {

/// Brings a record of an older version of the game up to date.
void Migrate(PlayerData& player);

/// Drops the boosters of a kind that the game no longer has, owned or running.
void RemoveRetiredBoosters(PlayerData& player);

}  // namespace brevanta
