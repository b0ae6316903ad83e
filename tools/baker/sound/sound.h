#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brevanta::baker {

/// Synthesises one effect recipe or one score of assets/audio into the bytes of a 16-bit WAV file.
/// The result depends on that file alone. Throws std::runtime_error, naming file and place, on a mistake.
std::vector<std::uint8_t> RenderSound(const std::filesystem::path& source);

}  // namespace brevanta::baker
