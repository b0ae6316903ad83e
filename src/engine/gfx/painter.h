#pragma once

#include "engine/base/color.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// What a drawable paints with. It knows the object's place, the camera, the clipping, and the drawable's
/// colour and material; `tint` is multiplied into that colour.
class Painter {
public:
    /// The sprite with its pivot at the origin of `placement`, which maps the drawing's pixels to the
    /// object's coordinates.
    void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint = kWhite);

    void FillRect(const Rect& rect, Color tint = kWhite);
};

}  // namespace brevanta
