#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace brevanta {

/// How a quad is coloured.
struct Ink {
    /// The `source` of a quad that has no texture.
    static constexpr std::uint8_t kNoTexture = 255;
    static constexpr float kSharpnessSteps = 64;

    static Ink Of(Color c) {
        const float alpha = Clamp01(c.a) * 255;
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
        return {{byte(Clamp01(c.r) * alpha), byte(Clamp01(c.g) * alpha), byte(Clamp01(c.b) * alpha),
                 byte(alpha)}};
    }

    /// Premultiplied.
    std::array<std::uint8_t, 4> color{};
    /// Which texture of its batch the quad shows; with a material, where its vectors begin.
    std::uint8_t source = 0;
    /// For a distance field: the value at the edge of the shape.
    std::uint8_t edge = 0;
    /// For a distance field: the screen pixels that its whole range spans, in `kSharpnessSteps`. Otherwise 0.
    std::uint16_t sharpness = 0;
};

/// A corner as the graphics driver gets it.
struct Vertex {
    /// In screen pixels.
    Vec2 position;
    Vec2 uv;
    Ink ink;
};

/// All that is drawn is made of these. The corners go round; a triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

/// Appends the quads that make up the part of a convex quad in which `measure` lies within `limits`.
void AppendClipped(const Quad& quad, Vec2 Vertex::*measure, const Rect& limits, std::vector<Quad>& quads);

}  // namespace brevanta
