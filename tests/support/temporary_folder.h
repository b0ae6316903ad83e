#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brevanta {

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders above it too.
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace brevanta
