#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace brevanta {

class Material;
class Painter;

/// What is less opaque than this cannot be seen, and is not drawn.
inline constexpr float kFaintestAlpha = 0.5f / 255;

/// A component that shows something while it is live. Under a canvas it is drawn in tree order; elsewhere by
/// its sorting order, then from far to near, then in tree order.
class Drawable : public Component {
public:
    /// Paints in the object's own coordinates.
    virtual void Draw(Painter& painter) = 0;

    /// The material, first copied if anything else holds it too. It must have one.
    Material& OwnMaterial();

    /// Multiplied into what is drawn.
    Color color = kWhite;
    int sortingOrder = 0;
    /// Null for the ordinary shader.
    std::shared_ptr<Material> material;

protected:
    /// The length of a drawing's pixel in the object's coordinates: 1 under a canvas, else a hundredth.
    [[nodiscard]] float PixelSize() const;

private:
    friend class Painter;

    /// Saves the search for a canvas while the drawable is being painted; 0 at other times.
    float paintedPixelSize_ = 0;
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
