#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/system/temporary_folder.h"

namespace brevanta {

/// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders above it too.
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace brevanta
