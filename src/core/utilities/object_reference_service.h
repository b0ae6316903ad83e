#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/service.h"
#include "engine/base/handle.h"

namespace brevanta {

/// Scene objects and components by key.
class ObjectReferenceService : public IService {
public:
    void Init() override {}

    /// Throws when the key has been used.
    void AddReference(const std::string& key, Tracked& object) {
        if (!loadedData.emplace(key, object).second) throw std::invalid_argument("The key is taken: " + key);
    }

    /// Null unless the key names a T that still exists.
    template <class T>
    [[nodiscard]] T* GetObject(std::string_view key) const {
        const auto found = loadedData.find(key);
        return found == loadedData.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

private:
    std::map<std::string, Handle<Tracked>, std::less<>> loadedData;
};

}  // namespace brevanta
