#include "scenes/scenes.h"

#include "engine/base/run.h"
#include "engine/scene/scenes.h"

namespace brevanta {

void DefineScenes() {
    Current<Scenes>().Define("Loading", {[] {}});
}

}  // namespace brevanta
