#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/table.h"
#include "platform/remote_settings.h"

namespace brevanta {

/// Remote settings from a JSON object in a file, read once at launch. A value of the wrong type counts as
/// missing, and what the file does not name is taken from the defaults in data/remote_settings.json.
class RemoteSettingsFile final : public RemoteSettings {
public:
    explicit RemoteSettingsFile(const std::filesystem::path& file);

    [[nodiscard]] bool HasValues() const override { return values_.has_value(); }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const override;
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const override;

private:
    template <class T>
    T Get(std::string_view key, T (Table::*read)() const, T fallback) const;

    Table defaults_ = Table::Load("data/remote_settings.json");
    std::optional<Table> values_;
};

}  // namespace brevanta
