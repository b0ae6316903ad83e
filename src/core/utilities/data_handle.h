#pragma once

#include <string>

#include "core/singletons.h"
#include "core/utilities/xml_document.h"

namespace brevanta {

/// Keeps records as XML files in the data folder. An operation that fails throws.
class DataHandle : public Singleton<DataHandle> {
public:
    /// The name includes its extension.
    template <Record T>
    void SaveData(const std::string& fileName, const T& saveContent) const {
        SaveText(fileName, ToXml(saveContent));
    }

    /// Here ".xml" is added to the name.
    template <Record T>
    [[nodiscard]] T LoadData(const std::string& fileName) const {
        return FromXml<T>(LoadText(fileName));
    }

    /// Copies data/<name>.xml from the assets, unless the data folder has that file already.
    void GenerateFileFromBase(const std::string& fileNameAsset) const;

private:
    static void SaveText(const std::string& fileName, const std::string& text);
    static std::string LoadText(const std::string& fileName);
};

}  // namespace brevanta
