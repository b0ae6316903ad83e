/*
 * Gives a drawable a material of its own to change, and tells how long a drawing's pixel is.
 */
#include "engine/gfx/drawable.h"

#include <stdexcept>

#include "engine/gfx/canvas.h"
#include "engine/gfx/material.h"
#include "engine/scene/object.h"

namespace brevanta {

Material& Drawable::OwnMaterial() {
    if (!material) throw std::logic_error(Owner().Path() + " has no material");
    // The copy takes the shared one's place, so later calls copy nothing until the material is
    // shared again.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

float Drawable::PixelSize() const {
    if (paintedPixelSize_ != 0) return paintedPixelSize_;
    return Owner().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

}  // namespace brevanta
