#pragma once

#include <optional>
#include <string_view>

#include "core/record/player_data.h"

namespace brevanta {

/// Checked and brought up to date like a save file. Nothing when the text is no player's record.
[[nodiscard]] std::optional<PlayerData> ReadCloudRecord(std::string_view text);

/// The cloud's record, but for what belongs to this device.
[[nodiscard]] PlayerData RestoredFromCloud(PlayerData cloud, const PlayerData& local);

}  // namespace brevanta
