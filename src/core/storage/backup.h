#pragma once

#include <functional>

#include "core/record/player_data.h"

// The backup copy of the player record. It lives in the preferences and is written far more often than the
// save file, so after a crash it is usually the newer of the two.

namespace brevanta {

void StartBackupSave(const PlayerData& player);
/// Returns when the copy is written.
bool SaveBackupNow(const PlayerData& player);

/// Whether the backup has more play time behind it than `player`.
[[nodiscard]] bool IsBackupNewer(const PlayerData& player);

/// Hands the backup to `use`, if there is one and all of it can be read.
void WithBackup(const std::function<void(const PlayerData&)>& use);

/// Overwrites `player` with the backup. The moment the factory was left comes from the preferences instead,
/// which may have learned of it after the copy was made.
void RestoreBackup(const PlayerData& backup, PlayerData& player);

}  // namespace brevanta
