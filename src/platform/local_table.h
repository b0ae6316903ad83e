#pragma once

#include <filesystem>
#include <functional>

namespace brevanta {

class Table;

/// Hands `read` a JSON file that the game can do without. A missing file is passed over; a mistake in it,
/// also one that `read` runs into, is logged and ends the reading.
void ReadLocalTable(const std::filesystem::path& file, const std::function<void(const Table&)>& read);

}  // namespace brevanta
