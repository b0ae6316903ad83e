#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

/// The few file operations that saving is made of. Each throws `std::system_error` when it fails, and any
/// thread may call them. `Current<Disk>()` is the real disk, unless a test has provided one that fails.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    [[nodiscard]] virtual bool Exists(const Path& path);
    [[nodiscard]] virtual std::string Read(const Path& file);
    /// The files in a folder, sorted.
    [[nodiscard]] virtual std::vector<Path> List(const Path& folder);

    /// Makes the folders above it too. One that exists is left alone.
    virtual void MakeFolder(const Path& folder);
    virtual void Write(const Path& file, std::string_view bytes);
    /// Returns when the file's bytes, or the folder's names, would survive a power cut.
    virtual void Sync(const Path& path);
    virtual void Rename(const Path& from, const Path& to);
};

}  // namespace brevanta
