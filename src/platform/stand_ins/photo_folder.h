#pragma once

#include "platform/share_sheet.h"

namespace brevanta {

/// Stands in for the share sheet: it keeps a numbered copy of each file in a folder, and says where.
class PhotoFolder : public ShareSheet {
public:
    explicit PhotoFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string Open(std::string_view subject, const std::filesystem::path& file) override;

private:
    std::filesystem::path folder_;
};

}  // namespace brevanta
