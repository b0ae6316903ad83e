/*
 * Reads and writes whole text files in the data folder and catches no exceptions. Saving takes a
 * full file name while loading and seeding add the extension, so a record saved as "a.xml" is
 * loaded as "a".
 */
#include "core/utilities/data_handle.h"

#include "engine/base/assets.h"
#include "platform/disk.h"
#include "platform/folders.h"
#include "platform/safe_file.h"

namespace brevanta {
namespace {

constexpr const char* kExtension = ".xml";

std::string PathOf(const std::string& fileName) {
    return Current<Folders>().data.string() + '/' + fileName;
}

void LogNewFile(const std::string& path) {
    Log::Info("{}", path);
    Log::Info("File not exists, create one");
}

}  // namespace

void DataHandle::GenerateFileFromBase(const std::string& fileNameAsset) const {
    const std::string path = PathOf(fileNameAsset + kExtension);
    // A file that is already there is kept, so the asset does not replace it.
    if (Current<Disk>().Exists(path)) return Log::Info("{} already exists.(genarate file)", path);
    LogNewFile(path);
    SafeFile(path).Replace(Current<Assets>().Read("data/" + fileNameAsset + kExtension));
}

void DataHandle::SaveText(const std::string& fileName, const std::string& text) {
    const std::string path = PathOf(fileName);
    // The check only picks the log line; the file is replaced either way.
    if (Current<Disk>().Exists(path)) {
        Log::Info("{} already exists.(Savefile)", path);
    } else {
        LogNewFile(path);
    }
    SafeFile(path).Replace(text);
    Log::Info("save");
}

std::string DataHandle::LoadText(const std::string& fileName) {
    const std::string path = PathOf(fileName + kExtension);
    // A missing file is only logged here; the read is still attempted.
    if (!Current<Disk>().Exists(path)) Log::Info("{} file not exists.(loadfile)", path);
    return Current<Disk>().Read(path);
}

}  // namespace brevanta
