#pragma once

namespace brevanta {

/// Tells the engine how to build each of the game's scenes and templates.
void DefineScenes();

}  // namespace brevanta
