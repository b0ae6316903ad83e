#pragma once

#include <filesystem>

#include "baker/sound/score.h"

namespace brevanta::baker {

/// Reads the format of docs/sound.md. Throws std::runtime_error, naming file and line, on a mistake.
Score ReadScore(const std::filesystem::path& source);

}  // namespace brevanta::baker
