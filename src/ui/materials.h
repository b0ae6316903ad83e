#pragma once

#include <string>
#include <string_view>

namespace brevanta {

// By material number, from 1. Any other number counts as wood.

/// As the player reads it: "Wood".
std::string_view MaterialName(int material);
/// The path of its icon.
std::string MaterialIcon(int material);

}  // namespace brevanta
