#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

/// The latest names that were sent to event analytics, for the playtest driver and the tests.
class SentEvents {
public:
    static constexpr std::size_t kMaxKept = 4096;

    void Add(std::string_view name);
    /// Those since the last call, oldest first.
    std::vector<std::string> Take();

private:
    std::deque<std::string> names_;
};

/// Gives the run the four analytics services, which only write to `file`.
void ProvideLocalAnalytics(const std::filesystem::path& file);

}  // namespace brevanta
