#pragma once

#include "room/decorating_panel.h"

namespace brevanta {

/// The panel of free decorating along the bottom of `layer`, which fills the screen. A delivery has none.
DecoratingPanel& AddDecoratingPanel(Object& layer, Camera& mainCamera, Camera& uiCamera);

}  // namespace brevanta
