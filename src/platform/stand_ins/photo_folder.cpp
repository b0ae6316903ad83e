/*
 * Shares a file by copying it into the folder under the first free number, and returns a text that
 * tells of the saved path or of the failure.
 */
#include "platform/stand_ins/photo_folder.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "platform/disk.h"

namespace brevanta {

std::string PhotoFolder::Open(std::string_view subject, const std::filesystem::path& file) {
    Disk& disk = Current<Disk>();
    try {
        disk.MakeFolder(folder_);
        Disk::Path copy;
        // The empty path forces the first round. With photo-1.png and photo-2.png present, the
        // next PNG becomes photo-3.png; other extensions are numbered separately.
        for (int number = 1; copy.empty() || disk.Exists(copy); ++number) {
            copy = folder_ / fmt::format("photo-{}{}", number, file.extension().string());
        }
        disk.Write(copy, disk.Read(file));
        Log::Info("Shared \"{}\" as {}", subject, copy.string());
        return "Saved as " + copy.string();
    } catch (const std::system_error& error) {
        Log::Error("{} could not be shared: {}", file.string(), error.what());
        return "The photo could not be saved.";
    }
}

}  // namespace brevanta
