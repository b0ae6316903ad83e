#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/font.h"

namespace brevanta {

/// A distance field has 0 for a texel that lies `kFieldOutside` texels or more outside the shape, and rises
/// evenly to 255 for one that lies `kFieldInside` within it.
inline constexpr int kFieldOutside = 25;
inline constexpr int kFieldInside = 5;
inline constexpr float kFieldRange = kFieldOutside + kFieldInside;

/// The value for a point that lies this many texels outside the shape; inside it, they are negative.
std::uint8_t FieldValue(float distance);

/// The field of closed outlines that are measured in texels, the lowest row first.
std::vector<std::uint8_t> MakeDistanceField(std::span<const Font::Segment> outline, glm::ivec2 size);

}  // namespace brevanta
