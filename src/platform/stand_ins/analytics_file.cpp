/*
 * Formats an event as a line of JSON on the calling thread, so that its time is that of the call,
 * and appends it in a background task. The task has its own copies of path, limit and line, and
 * does not need the `AnalyticsFile` any more.
 */
#include "platform/stand_ins/analytics_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"

namespace brevanta {
namespace {

namespace fs = std::filesystem;

// A line that cannot be written is lost, as it would be on its way to a server.
void Append(const fs::path& file, std::uintmax_t maxBytes, const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // Usually the file does not exist yet. Making the folder sets `error` anew, so the last test
    // sees the outcome of the latest step.
    if (error) {
        fs::create_directories(file.parent_path(), error);
    } else if (size + line.size() > maxBytes) {
        // With a limit of 524,288 and 524,200 bytes in the file, a line of 88 still fits and one
        // of 89 moves the file away.
        fs::rename(file, fs::path(file) += ".old", error);
    }
    if (!error) std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void AnalyticsFile::Write(std::string_view service, std::string_view event,
                          const ReportingAnalytics::Parameters& parameters) const {
    using Json = nlohmann::ordered_json;
    Json entry{{"time", Current<Clock>().Now().ToString()}, {"service", service}, {"event", event}};
    for (const auto& [name, value] : parameters) {
        entry["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    Current<Tasks>().Start("analytics", [file = file_, maxBytes = maxBytes_, line = std::move(line)] {
        Append(file, maxBytes, line);
    });
}

}  // namespace brevanta
