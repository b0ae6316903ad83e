#pragma once

#include <filesystem>
#include <stdexcept>

namespace brevanta {

/// Another copy of the game has the data folder. The message is one line for the player.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game out of a data folder, where they would overwrite each other's saves. The
/// system lets go of the lock when the process ends, however that comes about.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `FolderInUse`. Where there can be no lock at all, that is
    /// logged and the game goes on without one.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace brevanta
