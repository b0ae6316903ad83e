#pragma once

#include <filesystem>

namespace brevanta {

/// Where a run keeps its files.
struct Folders {
    /// The device's persistent data folder: the save file, the preferences, the settings.
    std::filesystem::path data;
    /// What the stand-ins for outside services keep on their side. Two devices of one player share it.
    std::filesystem::path services;
};

}  // namespace brevanta
