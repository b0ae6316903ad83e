#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brevanta {

/// The system's way of passing a file on to other programs.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Gives what the game must tell the player about it: nothing when the system shows a sheet of its own.
    [[nodiscard]] virtual std::string Open(std::string_view subject, const std::filesystem::path& file) = 0;
};

}  // namespace brevanta
