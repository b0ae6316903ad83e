#pragma once

#include <memory>

namespace brevanta {

/// The run's OpenGL ES 3 context. Left to itself it opens one without a window, when it is first needed. A
/// window provides the run with its own instead, before anything is drawn.
class GlContext {
public:
    GlContext();
    virtual ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Throws `std::runtime_error`, with one line for the player, when there is no such context to be had.
    virtual void MakeCurrent();

private:
    class Offscreen;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace brevanta
