#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/files.h"

namespace brevanta::baker {

/// A short text that changes when the name or the content of any of the files does.
std::string StampOf(const std::vector<Path>& files);

/// The record, kept in the output folder, of what each job made and from what. Only files that it lists are
/// ever deleted.
class Ledger {
public:
    /// A record that is missing or damaged counts as empty.
    explicit Ledger(Path outputFolder);

    /// Whether the job last ran with this stamp and all that it made is still there.
    [[nodiscard]] bool IsFresh(const std::string& job, const std::string& stamp) const;

    void MarkStale(const std::string& job);

    /// Also deletes what the job made last time but not this time.
    void Record(const std::string& job, const std::string& stamp, const std::vector<std::string>& outputs);

    /// Forgets every other job and deletes what it made.
    void KeepOnly(const std::vector<std::string>& jobs);

    void Save() const;

private:
    struct Entry {
        std::string stamp;
        std::vector<std::string> outputs;
    };

    void Delete(const std::string& output) const;

    Path folder_;
    std::map<std::string, Entry> entries_;
};

}  // namespace brevanta::baker
