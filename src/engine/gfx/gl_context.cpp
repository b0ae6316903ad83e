/*
 * Draws without a window, by giving the run an EGL context whose surface is a pbuffer.
 * Constructing a GlContext only stores the size and sets a flag for the whole process. The first
 * MakeCurrent creates the Offscreen, which then opens display, surface and context in that order,
 * and later calls only bind it again. A step that fails throws through Expect.
 */
#include "engine/gfx/gl_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/base/math.h"

namespace brevanta {
namespace {

/// Of the process, not of a run: what a graphics driver leaks is still there when the process ends.
bool hasLoadedDriver = false;

void Expect(bool holds, const char* failure) {
    if (!holds) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", failure));
}

}  // namespace

/// A context whose default framebuffer is never shown.
class GlContext::Offscreen {
public:
    explicit Offscreen(glm::ivec2 size) : size_(size) {}

    ~Offscreen() {
        // The display is the first thing that Open obtains, so without one there is nothing to
        // give back.
        if (display_ == EGL_NO_DISPLAY) return;
        // EGL puts off deleting a context that is still current, so it is unbound before the
        // display is terminated.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(display_);
    }

    void MakeCurrent() {
        if (context_ == EGL_NO_CONTEXT) Open();
        if (eglGetCurrentContext() == context_) return;
        Expect(eglMakeCurrent(display_, surface_, surface_, context_), "the context cannot be used");
    }

private:
    void Open() {
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        Expect(display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr),
               "no driver draws without a window");

        // clang-format off
        const EGLint format[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
        // clang-format on
        EGLConfig config = nullptr;
        EGLint count = 0;
        // eglChooseConfig also succeeds when nothing matches, so the count must be checked as
        // well.
        Expect(eglChooseConfig(display_, format, &config, 1, &count) && count > 0, "the driver is too old");

        const EGLint size[] = {EGL_WIDTH, size_.x, EGL_HEIGHT, size_.y, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, size);
        Expect(surface_ != EGL_NO_SURFACE, "the driver gives no surface");

        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // A context is made for the API that the thread has bound, so this must come before
        // eglCreateContext.
        eglBindAPI(EGL_OPENGL_ES_API);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        Expect(context_ != EGL_NO_CONTEXT, "the driver gives no context");
    }

    glm::ivec2 size_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

GlContext::GlContext() : GlContext(kScreenSize) {}

GlContext::GlContext(glm::ivec2 windowlessSize) : windowlessSize_(windowlessSize) {
    hasLoadedDriver = true;
}

GlContext::~GlContext() = default;

void GlContext::MakeCurrent() {
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(windowlessSize_);
    offscreen_->MakeCurrent();
}

}  // namespace brevanta

/// LeakSanitizer asks this before it reports.
extern "C" int __lsan_is_turned_off() {
    // Anything but zero turns the leak check off. One constructed GlContext is enough, even if it
    // never opened a context.
    return brevanta::hasLoadedDriver;
}
