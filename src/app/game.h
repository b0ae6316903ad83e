#pragma once

#include "engine/engine.h"
#include "platform/folders.h"
#include "platform/link_opener.h"

namespace brevanta {

struct GameOptions {
    /// Without a folder for the services, they get one inside the data folder.
    Folders folders;
    EngineSettings engine;
    /// Without one, links are only recorded.
    LinkOpener::Browser browser = {};
};

/// One run of Brevanta: the engine, with the game's services and scenes. The window and the playtest driver
/// are its two clients; each provides its own devices between making the game and starting it.
class Game {
public:
    /// Makes the folders if need be. What stands in the way of a run is thrown, as one line for the player.
    explicit Game(const GameOptions& options);

    /// Builds the first scene.
    void Start();

    [[nodiscard]] Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace brevanta
