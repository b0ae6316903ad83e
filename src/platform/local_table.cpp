/*
 * Reads a whole file into memory, parses it and passes the table to a callback, with one handler
 * around both steps.
 */
#include "platform/local_table.h"

#include <fstream>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/table.h"

namespace brevanta {

void ReadLocalTable(const std::filesystem::path& file, const std::function<void(const Table&)>& read) {
    const std::ifstream stream(file);
    if (!stream) return;
    std::ostringstream text;
    text << stream.rdbuf();
    // Other exceptions than `AssetError` go on to the caller.
    try {
        read(Table::Parse(text.view(), file.string()));
    } catch (const AssetError& error) {
        Log::Warning("Ignoring {}", error.what());
    }
}

}  // namespace brevanta
