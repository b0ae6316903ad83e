#pragma once

#include "engine/gfx/camera.h"
#include "engine/scene/scenes.h"

namespace brevanta {

class RoomSceneUI;

/// What the builders of the room's screens hang their objects on.
struct RoomStage {
    RoomSceneUI& controller;
    /// Sees the whole screen. Within the room it agrees with the room's camera on every world position.
    Camera& uiCamera;

    // The layers of the interface, from the bottom up.
    Object& hud;
    Object& popups;
    Object& effects;
};

SceneDefinition RoomScene();

}  // namespace brevanta
