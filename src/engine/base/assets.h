#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

/// An asset is missing or has a mistake in it. The message is one line that names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that come with the game, by their path below the asset folder ("data/maps.json").
/// A path that leads out of that folder names nothing. A copy may be used on any thread.
class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Where the build and the installation put the assets: ../share/brevanta from the running program.
    static std::string FolderBesideProgram();

    [[nodiscard]] bool Has(std::string_view path) const;
    /// Where the file is, for what is read piece by piece. Throws `AssetError`.
    [[nodiscard]] std::string Locate(std::string_view path) const;
    /// The file's bytes. Throws `AssetError`.
    [[nodiscard]] std::string Read(std::string_view path) const;
    /// The paths of the files in a folder, sorted.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder) const;

private:
    std::string folder_;
};

}  // namespace brevanta
