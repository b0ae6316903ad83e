#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace brevanta {

/// The run's OpenGL ES 3 context. Left to itself it opens one without a window, when it is first needed. A
/// window provides the run with its own instead, before anything is drawn.
class GlContext {
public:
    /// Without a window, the default framebuffer has the screen's size, or that of the window as which the
    /// run presents its frames. A software driver holds it in memory.
    GlContext();
    explicit GlContext(glm::ivec2 windowlessSize);
    virtual ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Throws `std::runtime_error`, with one line for the player, when there is no such context to be had.
    virtual void MakeCurrent();

private:
    class Offscreen;
    glm::ivec2 windowlessSize_;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace brevanta
