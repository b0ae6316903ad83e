/*
 * Looks a setting up in the table read from the file, then among the defaults, and otherwise
 * returns the caller's fallback.
 */
#include "platform/stand_ins/remote_settings_file.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "platform/local_table.h"

namespace brevanta {

RemoteSettingsFile::RemoteSettingsFile(const std::filesystem::path& file) {
    ReadLocalTable(file, [this](const Table& table) {
        // A table without keys leaves the values unset, so lookups go straight to the defaults.
        if (!table.Keys().empty()) values_ = table;
    });
}

template <class T>
T RemoteSettingsFile::Get(std::string_view key, T (Table::*read)() const, T fallback) const {
    std::optional<Table> value = values_ ? values_->Find(key) : std::nullopt;
    if (!value) value = defaults_.Find(key);
    // A value of the wrong type is logged and gives the caller's fallback; the default for that
    // key is not tried.
    try {
        if (value) return std::invoke(read, *value);
    } catch (const AssetError& error) {
        Log::Warning("Ignoring {}", error.what());
    }
    return fallback;
}

std::string RemoteSettingsFile::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, &Table::String, std::string(fallback));
}

int RemoteSettingsFile::GetInt(std::string_view key, int fallback) const {
    return Get(key, &Table::Int, fallback);
}

}  // namespace brevanta
