#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/analytics.h"

namespace brevanta {

/// Where the analytics stand-ins write what they are told, one JSON object to a line, in the background. A
/// full file takes the place of the one before it, whose name ends in ".old".
class AnalyticsFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 512 << 10;

    explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t maxBytes = kMaxBytes)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void Write(std::string_view service, std::string_view event,
               const ReportingAnalytics::Parameters& parameters = {}) const;

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

}  // namespace brevanta
