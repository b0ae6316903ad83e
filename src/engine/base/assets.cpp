/*
 * Resolves asset paths below one folder and reads or lists what is there. `Read` goes through
 * `Locate`, and that through `Has`, so a missing file and a path that leads out both end in the
 * same `AssetError`; `List` gives an empty result instead.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

namespace brevanta {
namespace {

namespace fs = std::filesystem;

// Compares whole components: "a/../b" is refused though it would stay inside, while "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::string Assets::FolderBesideProgram() {
    // For /opt/game/bin/run this gives /opt/game/share/brevanta.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "brevanta";
}

bool Assets::Has(std::string_view path) const {
    std::error_code ignored;
    return StaysInside(path) && fs::is_regular_file(fs::path(folder_) / path, ignored);
}

std::string Assets::Locate(std::string_view path) const {
    std::string file = fs::path(folder_) / path;
    if (!Has(path)) throw AssetError(fmt::format("The asset {} is missing", file));
    return file;
}

std::string Assets::Read(std::string_view path) const {
    const fs::path file = Locate(path);
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("The asset {} cannot be read", file.string()));
    }
    return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder_) / folder, ignored)) {
        if (entry.is_regular_file()) paths.push_back(folder / entry.path().filename());
    }
    // The directory is read in no particular order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace brevanta
