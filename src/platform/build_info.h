#pragma once

#include <string_view>

namespace brevanta {

/// As "1.2.3".
std::string_view GameVersion();

/// Whether the developer controls are built in.
bool IsDeveloperBuild();

}  // namespace brevanta
