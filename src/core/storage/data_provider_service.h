#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/data_persistence.h"
#include "core/storage/data_service.h"
#include "platform/safe_file.h"

namespace brevanta {

/// Keeps records as JSON files in the folder "DataGame" of the data folder. Loading always gives an object: a
/// file that is missing, or unreadable and therefore set aside, is made anew from its seed.
class DataProviderService : public IDataService, public IDataPersistence {
public:
    DataProviderService();

    void Init() override;
    void CreateStoredFolder();
    [[nodiscard]] std::function<void()> PrepareSave() override;

private:
    struct MappedFile {
        std::string key;
        /// Shared with the saves that are under way.
        std::shared_ptr<SafeFile> file;
    };

    DataOrigin LoadSingle(const DataMapping& mapping, Loaded loaded) override;
    void LoadMultiple(const DataMapping& mapping, Loaded loaded) override;
    [[nodiscard]] const std::any* Find(std::string_view key) const override;
    void RequireFree(const std::string& key) const;

    std::filesystem::path root;
    std::map<std::string, Loaded, std::less<>> loadedData;
    std::vector<MappedFile> mappingList;
};

}  // namespace brevanta
