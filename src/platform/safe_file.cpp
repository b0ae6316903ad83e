/*
 * Replaces a file by writing a draft beside it, syncing that and renaming it over the old one. A
 * failed load sets a flag that makes `Replace` move the unreadable file away before anything else,
 * until that has worked once.
 */
#include "platform/safe_file.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "platform/disk.h"

namespace brevanta {

SafeFile::SafeFile(std::filesystem::path path)
    : disk_(&Current<Disk>()), path_(std::filesystem::absolute(path)) {}

SafeFile::Found SafeFile::Load(const std::function<void(std::string_view)>& parse) {
    try {
        if (!disk_->Exists(path_)) return Found::Missing;
        parse(disk_->Read(path_));
        return Found::Readable;
    } catch (const std::exception& error) {
        Log::Error("{} is unreadable: {}", path_.string(), error.what());
    }
    // Set before the attempt, so that it still stands if `SetAside` throws.
    isUnreadable_ = true;
    try {
        SetAside();
    } catch (const std::system_error& error) {
        Log::Error("{} cannot be set aside, and is not written until it can: {}", path_.string(),
                   error.what());
    }
    return Found::Unreadable;
}

void SafeFile::Replace(std::string_view text) {
    if (isUnreadable_) SetAside();
    const std::filesystem::path folder = path_.parent_path();
    const std::filesystem::path draft = path_.string() + ".tmp";
    disk_->MakeFolder(folder);
    try {
        disk_->Write(draft, text);
        // The bytes must be on the disk before the rename, or a power cut could leave the file's
        // name on incomplete text.
        disk_->Sync(draft);
        disk_->Rename(draft, path_);
    } catch (const std::system_error&) {
        // On a full disk half a draft is room that the next attempt needs.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    // Makes the rename itself last. If this throws, the new text is already in place.
    disk_->Sync(folder);
}

void SafeFile::SetAside() {
    if (disk_->Exists(path_)) {
        std::string aside;
        // With numbers 1 and 2 taken, this ends at 3.
        for (int number = 1; aside.empty() || disk_->Exists(aside); ++number) {
            aside = fmt::format("{}.unreadable-{}", path_.string(), number);
        }
        disk_->Rename(path_, aside);
        Log::Warning("The unreadable file is kept as {}", aside);
    }
    isUnreadable_ = false;
}

}  // namespace brevanta
