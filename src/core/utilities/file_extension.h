#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

/// Paths and vectors as text.
namespace brevanta::FileExtension {

/// Below the folder of the save file.
std::string GetPath(std::string_view path);

/// As "(1.00000,2.50000,-0.25000)".
std::string GetString(Vec3 vector);

}  // namespace brevanta::FileExtension
