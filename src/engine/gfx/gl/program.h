#pragma once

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

    void Use(const View& view, std::span<const Vec4> vectors) const;

private:
    unsigned name_;
    int screenSize_;
    int sharpnessScale_;
    int worldToScreen_;
    int vectors_;
};

}  // namespace brevanta
