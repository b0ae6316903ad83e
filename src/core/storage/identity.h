#pragma once

#include <string>

#include "core/record/player_data.h"

namespace brevanta {

/// Up to 16 hexadecimal digits, made from chance and the time.
[[nodiscard]] std::string NewInstallId();

/// Gives a record that has no identifier the install's, which is made on first need.
void EnsureInstallId(PlayerData& player);

}  // namespace brevanta
