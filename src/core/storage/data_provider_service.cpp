/*
 * Loads JSON records from the data folder into memory and writes the single ones back. LoadSingle
 * registers an object in loadedData and its file in mappingList; PrepareSave walks mappingList and
 * looks up each key in loadedData. LoadMultiple fills only loadedData, so its lists are not saved
 * again. The read and write functions that come with an object know its type, so this code handles
 * text alone.
 */
#include "core/storage/data_provider_service.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "platform/disk.h"
#include "platform/folders.h"

namespace brevanta {
namespace {

constexpr const char* kStoredFolder = "DataGame";
constexpr const char* kSeedFolder = "data/";
constexpr const char* kExtension = ".json";

/// The game can be played without the file, so a failure is only logged.
void WriteSeed(SafeFile& file, std::string_view text) {
    try {
        file.Replace(text);
    } catch (const std::system_error& error) {
        Log::Error("Failed to create {}: {}", file.Path().string(), error.what());
    }
}

}  // namespace

DataProviderService::DataProviderService() : root(Current<Folders>().data / kStoredFolder) {}

void DataProviderService::Init() {
    mappingList.clear();
    CreateStoredFolder();
}

void DataProviderService::CreateStoredFolder() {
    try {
        Current<Disk>().MakeFolder(root);
    } catch (const std::system_error& error) {
        Log::Error("Failed to create {}: {}", root.string(), error.what());
    }
}

std::function<void()> DataProviderService::PrepareSave() {
    // The texts are made here, so changes to a record after this call don't reach the job. The
    // shared pointers keep the files alive until it has run.
    std::vector<std::pair<std::shared_ptr<SafeFile>, std::string>> texts;
    for (const auto& [key, file] : mappingList) texts.emplace_back(file, loadedData.at(key).write());
    return [texts = std::move(texts)] {
        for (const auto& [file, text] : texts) file->Replace(text);
    };
}

DataOrigin DataProviderService::LoadSingle(const DataMapping& mapping, Loaded loaded) {
    RequireFree(mapping.key);
    const auto file = std::make_shared<SafeFile>(root / (mapping.storedPath + kExtension));
    Log::Info("{}", file->Path().string());

    const SafeFile::Found found = file->Load(loaded.read);
    if (found != SafeFile::Found::Readable) {
        // With an empty defaultPath nothing is read, and the object as it was constructed becomes
        // the file's content.
        if (mapping.defaultPath.empty()) {
            Log::Info("{}", mapping.storedPath);
        } else {
            loaded.read(Current<Assets>().Read(kSeedFolder + mapping.defaultPath + kExtension));
        }
        WriteSeed(*file, loaded.write());
    }
    // Registered last: a seed that cannot be parsed throws above and leaves the key free.
    loadedData.emplace(mapping.key, std::move(loaded));
    mappingList.push_back({mapping.key, file});

    if (found == SafeFile::Found::Unreadable) return DataOrigin::SeedForUnreadableFile;
    return found == SafeFile::Found::Missing ? DataOrigin::Seed : DataOrigin::File;
}

void DataProviderService::LoadMultiple(const DataMapping& mapping, Loaded loaded) {
    RequireFree(mapping.key);
    Disk& disk = Current<Disk>();
    const std::filesystem::path folder = root / mapping.storedPath;
    // Once the folder exists the seeds are no longer consulted, even if it is empty.
    if (disk.Exists(folder)) {
        for (const std::filesystem::path& path : disk.List(folder)) {
            // A file that fails to parse adds no entry, since read appends only after parsing.
            if (path.extension() == kExtension) SafeFile(path).Load(loaded.read);
        }
    } else {
        const Assets& assets = Current<Assets>();
        for (const std::string& seed : assets.List(kSeedFolder + mapping.defaultPath)) {
            const std::string text = assets.Read(seed);
            loaded.read(text);
            // With the storedPath "x", a seed named a.json is written to DataGame/x/a.json.
            SafeFile file(folder / std::filesystem::path(seed).filename().replace_extension(kExtension));
            WriteSeed(file, text);
        }
    }
    loadedData.emplace(mapping.key, std::move(loaded));
}

// The pointer leads into a map node, which later loads do not move.
const std::any* DataProviderService::Find(std::string_view key) const {
    const auto entry = loadedData.find(key);
    return entry == loadedData.end() ? nullptr : &entry->second.object;
}

void DataProviderService::RequireFree(const std::string& key) const {
    if (loadedData.contains(key)) throw std::logic_error("\"" + key + "\" is already loaded");
}

}  // namespace brevanta
