#pragma once

#include "engine/gfx/image.h"

namespace brevanta {

/// Shows an image's sprite at its own proportions inside a square, by scaling the image's object.
class NativeSizeScale : public Component {
public:
    explicit NativeSizeScale(float side = 100) : maxSize(side) {}

    /// Call it after changing the sprite. An image without one is left as it is.
    void SetNativeSize();
    /// The same, a second from now.
    Routine LateSetNativeSize();

    /// The side of the square.
    float maxSize;
    /// Halves a fitted scale that is above a half.
    bool useHalfSize = false;
    /// Scales the children the other way, so that they keep their size.
    bool childInverse = false;
    /// The one on the same object when it is empty.
    Handle<Image> image;

private:
    void OnEnable() override { SetNativeSize(); }
    void OnStart() override;
};

}  // namespace brevanta
