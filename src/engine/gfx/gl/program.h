#pragma once

#include <array>
#include <span>

#include "engine/gfx/gl/shader_source.h"

namespace brevanta {

/// A compiled shader.
class GlProgram {
public:
    /// What is the same for all the batches of a pass.
    struct View {
        Vec2 screenSize;
        /// Pixels of the framebuffer to one of the screen.
        float pixelScale;
        Affine worldToScreen;
    };

    /// Throws `AssetError`, with the compiler's first complaint.
    explicit GlProgram(const ShaderSource& source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// For each texture unit, which of the batch's textures it holds.
    using Sources = std::array<int, 8>;

    void Use(const View& view, const Sources& sources, std::span<const Vec4> vectors) const;

private:
    unsigned name_;
    int screenSize_;
    int sharpnessScale_;
    int worldToScreen_;
    int sources_;
    int vectors_;
};

}  // namespace brevanta
