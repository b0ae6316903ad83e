#pragma once

#include "engine/gfx/image.h"

namespace brevanta {

/// Turns its object like the needle of a gauge, as an image fills.
class RotateByFillamount : public Component {
public:
    Handle<Image> fillImage;
    /// Degrees, when the image is empty and when it is full.
    float rotFrom = 0, rotTo = 0;

private:
    void OnUpdate() override;
};

/// Spins its object about the upright axis, like a coin.
class Rotate : public Component {
    void OnStart() override;
    void OnUpdate() override;

    /// Degrees about the x, y and z axes.
    Vec3 angle{0, 0, 0};
};

}  // namespace brevanta
