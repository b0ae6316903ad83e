#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/document.h"
#include "core/service.h"

namespace brevanta {

/// Names one stored object.
struct DataMapping {
    /// What it is asked for by, once it is loaded.
    std::string key;
    /// The asset "data/<defaultPath>.json" seeds a missing file; when this is empty, a new object does.
    std::string defaultPath;
    /// Its file in the data folder, without the extension.
    std::string storedPath;
};

enum class DataOrigin { File, Seed, SeedForUnreadableFile };

/// Loads records from storage and holds them by key. A key can be loaded only once.
class IDataService : public virtual IService {
public:
    template <class T>
    DataOrigin LoadSingleData(const DataMapping& mapping) {
        const auto object = std::make_shared<T>();
        return LoadSingle(mapping,
                          {.object = object,
                           .read = [object](std::string_view text) { *object = FromDocument<T>(text); },
                           .write = [object] { return ToDocument(*object); }});
    }

    /// Loads a folder of documents into one list, which is not saved again.
    template <class T>
    void LoadMultipleData(const DataMapping& mapping) {
        const auto list = std::make_shared<std::vector<T>>();
        LoadMultiple(mapping, {.object = list, .read = [list](std::string_view text) {
                                   list->push_back(FromDocument<T>(text));
                               }});
    }

    /// Null when the key holds no T.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetSingleData(std::string_view key) const {
        const auto* object = std::any_cast<std::shared_ptr<T>>(Find(key));
        return object ? *object : nullptr;
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<std::vector<T>> GetDataArray(std::string_view key) const {
        return GetSingleData<std::vector<T>>(key);
    }

protected:
    /// A shared object of any type, with the ways from a document into it and back.
    struct Loaded {
        std::any object;
        std::function<void(std::string_view)> read;
        std::function<std::string()> write;
    };

private:
    virtual DataOrigin LoadSingle(const DataMapping& mapping, Loaded loaded) = 0;
    virtual void LoadMultiple(const DataMapping& mapping, Loaded loaded) = 0;
    [[nodiscard]] virtual const std::any* Find(std::string_view key) const = 0;
};

}  // namespace brevanta
