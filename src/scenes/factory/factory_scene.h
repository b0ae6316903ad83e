#pragma once

#include "engine/gfx/camera.h"
#include "engine/scene/scenes.h"

namespace brevanta {

class FactorySceneUI;

/// What the builders of the factory's screens hang their objects on.
struct FactoryStage {
    FactorySceneUI& controller;
    Camera& camera;
    /// A canvas that lies on the map, measured in the map's pixels from its centre. Of its children, that
    /// whose position is lower on the map is drawn in front.
    Object& grounds;

    // The layers of the interface, from the bottom up.
    Object& hud;
    Object& popups;
    /// Questions and rewards, which may come up over a popup.
    Object& dialogs;
};

/// A new child of a thing on the grounds, for its bubbles and buttons: no neighbour or tree hides them.
Object& SignsOf(Object& thing);

SceneDefinition FactoryScene();

}  // namespace brevanta
