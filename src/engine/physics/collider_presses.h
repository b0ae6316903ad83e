#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/handlers.h"

namespace brevanta {

/// Turns the primary pointer into the calls of `ColliderPressHandler`.
class ColliderPresses {
public:
    /// The object that a press at this point reaches, or null.
    [[nodiscard]] static Object* PressableAt(Vec2 screenPoint);

    /// A step of the engine's frame.
    void Route();

private:
    Handlers<ColliderPressHandler> pressed_;
};

}  // namespace brevanta
