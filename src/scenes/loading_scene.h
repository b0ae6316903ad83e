#pragma once

#include "engine/scene/scenes.h"

namespace brevanta {

/// The title with its loading bar, and the objects that live for the whole run.
SceneDefinition LoadingScene();

}  // namespace brevanta
