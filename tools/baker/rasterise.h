#pragma once

#include <string_view>

#include "baker/image.h"

namespace brevanta::baker {

/// Draws an SVG document of `width` x `height` pixels with `scale` texels to a pixel.
/// Throws std::runtime_error if it cannot be drawn.
Image Rasterise(std::string_view svg, double width, double height, double scale);

}  // namespace brevanta::baker
