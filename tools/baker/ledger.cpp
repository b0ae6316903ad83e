/*
 * Remembers in a JSON file what each job last made, so that a job with an unchanged stamp can be
 * skipped and outdated outputs can be removed. The constructor loads the record. Later calls
 * change the entries in memory, and some delete outputs at once, but the next run sees the new
 * entries only if Save has been called.
 */
#include "baker/ledger.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brevanta::baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The leading dot makes ListFiles pass over the record.
constexpr const char* kFileName = ".baked.json";

}  // namespace

std::string StampOf(const std::vector<Path>& files) {
    const std::hash<std::string> hash;
    std::string all;
    // The names go in too, so a rename changes the stamp, and so does another order of the same
    // files.
    for (const Path& file : files) all += fmt::format("{} {}\n", file.string(), hash(ReadFile(file)));
    return fmt::format("{:016x}", hash(all));
}

Ledger::Ledger(Path outputFolder) : folder_(std::move(outputFolder)) {
    if (!fs::exists(folder_ / kFileName)) return;
    try {
        const json record = json::parse(ReadFile(folder_ / kFileName));
        for (const auto& [job, entry] : record.items())
            entries_[job] = {entry.at("stamp"), entry.at("outputs")};
    } catch (const json::exception&) {
        // Entries read before the damaged one go as well, so the record is taken whole or not at
        // all.
        entries_.clear();
    }
}

bool Ledger::IsFresh(const std::string& job, const std::string& stamp) const {
    const auto entry = entries_.find(job);
    if (entry == entries_.end() || entry->second.stamp != stamp) return false;
    return std::ranges::all_of(entry->second.outputs,
                               [&](const auto& path) { return fs::exists(folder_ / path); });
}

void Ledger::MarkStale(const std::string& job) {
    // Only the stamp goes. The outputs stay listed, so a later Record or KeepOnly can still delete
    // them.
    entries_[job].stamp.clear();
}

void Ledger::Record(const std::string& job, const std::string& stamp,
                    const std::vector<std::string>& outputs) {
    // This must come before the entry is replaced, which would lose the old list.
    for (const std::string& old : entries_[job].outputs) {
        if (std::ranges::count(outputs, old) == 0) Delete(old);
    }
    entries_[job] = {stamp, outputs};
}

void Ledger::KeepOnly(const std::vector<std::string>& jobs) {
    std::erase_if(entries_, [&](const auto& entry) {
        if (std::ranges::count(jobs, entry.first) > 0) return false;
        for (const std::string& output : entry.second.outputs) Delete(output);
        return true;
    });
}

void Ledger::Delete(const std::string& output) const {
    // Removing a folder fails unless it is empty, which ends the climb.
    std::error_code ignored;
    // For "atlases/kit.json" this removes the file, then "atlases" if it is empty. The path is
    // then empty, so the output folder itself stays.
    for (Path path = output; !path.empty() && fs::remove(folder_ / path, ignored);) path = path.parent_path();
}

void Ledger::Save() const {
    json record = json::object();
    for (const auto& [job, entry] : entries_)
        record[job] = {{"stamp", entry.stamp}, {"outputs", entry.outputs}};
    WriteFile(folder_ / kFileName, record.dump(1));
}

}  // namespace brevanta::baker
