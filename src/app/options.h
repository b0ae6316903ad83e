#pragma once

#include <optional>

#include "platform/folders.h"

namespace brevanta {

/// The folders that the command line and the environment ask for, or nothing when the command line only asked
/// for the help or the version, which has then been printed. A bad option is thrown, as one line for the
/// player.
std::optional<Folders> ReadOptions(int argc, const char* const* argv);

}  // namespace brevanta
