/*
 * Reads and writes whole files in binary mode, so that the bytes pass unchanged; a write replaces
 * what the file held.
 */
#include "support/temporary_folder.h"

#include <fstream>
#include <sstream>

namespace brevanta {

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace brevanta
