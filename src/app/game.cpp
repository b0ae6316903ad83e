#include "app/game.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/scene_names.h"
#include "platform/folder_lock.h"
#include "platform/stand_ins/stand_ins.h"
#include "scenes/scenes.h"

namespace brevanta {
namespace {

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("The folder {} cannot be made: {}", folder.string(), error.message()));
}

void ProvideFolders(Folders folders) {
    if (folders.services.empty()) folders.services = folders.data / "services";
    MakeFolder(folders.data);
    // The lock lies in the data folder, so that folder must exist first; it is taken before the
    // services folder is made.
    Run::Provide(std::make_unique<FolderLock>(folders.data));
    MakeFolder(folders.services);
    Run::Provide(std::make_unique<Folders>(folders));
}

}  // namespace

Game::Game(const GameOptions& options) : engine_(options.engine) {
    ProvideFolders(options.folders);
    ProvideStandIns(options.browser);
    DefineScenes();
}

void Game::Start() {
    engine_.Start(scene::kLoading);
}

}  // namespace brevanta
