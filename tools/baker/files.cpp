/*
 * Holds the file access and the error text that the other code of the baker builds on. ReadFile
 * reports a file that cannot be opened as a SourceError, whereas WriteFile throws a plain
 * std::runtime_error, or the filesystem's own exception if making the folder or renaming fails.
 */
#include "baker/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace brevanta::baker {

namespace fs = std::filesystem;

SourceError::SourceError(const Path& file, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}

SourceError::SourceError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside the target, so the rename stays within one folder and replaces the old
    // file in one step.
    const Path draft = file.string() + ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check below also catches a disk that filled up at the
    // end.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    fs::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& path = entry.path();
        if (path.filename().string().starts_with('.') || path.extension() == ".md") continue;
        if (entry.is_regular_file()) files.push_back(path);
    }
    // A directory is walked in no particular order; sorting gives the same list each time.
    std::ranges::sort(files);
    return files;
}

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace brevanta::baker
