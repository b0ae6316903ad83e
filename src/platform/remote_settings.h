#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace brevanta {

/// Values that the publisher can change without a new build.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    [[nodiscard]] virtual bool HasValues() const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int fallback) const = 0;

    /// New values have arrived.
    Event<> updated;
    /// A fetch has ended, whatever came of it.
    Event<> fetchCompleted;
};

}  // namespace brevanta
