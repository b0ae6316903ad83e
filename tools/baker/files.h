#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta::baker {

using Path = std::filesystem::path;

/// A mistake in a source, as one line that starts with the file and the place in it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, std::string_view message);
    SourceError(const Path& file, int line, std::string_view message);
};

std::string ReadFile(const Path& file);

/// Makes the folder if need be. A game that is running never sees half a file.
void WriteFile(const Path& file, std::string_view bytes);

/// The files at any depth of a folder, sorted, without hidden files and notes (*.md). The folder may be
/// absent.
std::vector<Path> ListFiles(const Path& folder);

/// The line, counted from 1, that holds a byte of a text.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace brevanta::baker
