#pragma once

#include <string_view>

namespace brevanta {

/// How a stand-in behaves, so that the game's answer to a bad day can be tried.
enum class ServiceMode {
    Working,
    /// It offers nothing.
    Unavailable,
    /// It offers everything, and then fails to deliver.
    Failing,
};

/// From a setting: "working", "unavailable" or "failing". Anything else is logged and counts as the first.
[[nodiscard]] ServiceMode ParseServiceMode(std::string_view text);

}  // namespace brevanta
