#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace brevanta {

class Material;
class Painter;

/// A component that shows something while it is live. Under a canvas it is drawn in tree order; elsewhere by
/// its sorting order, then from far to near, then in tree order.
class Drawable : public Component {
public:
    /// Paints in the object's own coordinates.
    virtual void Draw(Painter& painter) = 0;

    /// Multiplied into what is drawn.
    Color color = kWhite;
    int sortingOrder = 0;
    /// Null for the ordinary shader.
    std::shared_ptr<Material> material;

protected:
    /// The length of a drawing's pixel in the object's coordinates: 1 under a canvas, else a hundredth.
    [[nodiscard]] float PixelSize() const;
};

/// A drawable that fills its object's rectangle under a canvas, and that the pointer can hit.
class Graphic : public Drawable {
public:
    /// Whether it takes the pointer, and so hides what lies under it.
    bool catchesPointer = false;
    /// How far beyond its rectangle it takes the pointer, on each side.
    Vec2 pointerMargin{0, 0};
};

}  // namespace brevanta
