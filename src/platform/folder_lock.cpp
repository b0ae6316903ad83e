/*
 * Takes an exclusive `flock` on the folder itself, without waiting, and holds it through an open
 * descriptor until the destructor closes that.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/base/log.h"

namespace brevanta {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // If the folder could not be made, the open below fails and is logged.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    // Only a lock held elsewhere throws. After other errors `descriptor_` may be -1, which the
    // destructor checks for.
    if (error == EWOULDBLOCK) {
        ::close(descriptor_);
        throw FolderInUse(fmt::format("Another copy of the game is already running on {}", folder.string()));
    }
    Log::Warning("{} cannot be locked: {}", folder.string(), std::generic_category().message(error));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace brevanta
