#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/gl/program.h"
#include "engine/gfx/gl/quad_buffer.h"
#include "engine/gfx/gl/textures.h"

namespace brevanta {

class GlContext;

/// Hands draw lists to OpenGL ES, and owns all that lives there. Making it opens the run's context, which
/// therefore outlives it.
class GlDevice {
public:
    /// Where a screen is drawn.
    struct Surface {
        /// Null for the default framebuffer.
        Texture* texture = nullptr;
        /// The pixels that the screen takes up.
        Rect area{{0, 0}, kScreenSize};
    };

    GlDevice();
    ~GlDevice();

    /// Draws the passes that have a render target.
    void DrawTargets(const DrawList& list);
    /// Draws those, and then the others: onto black in a texture, and in the window onto the colour of the
    /// bars beside the screen.
    void Draw(const DrawList& list, const Surface& screen);
    Bitmap Read(Texture& target);
    /// Returns when the driver has drawn all that it was given.
    void Finish();

private:
    /// Null for the default one.
    void BindFramebuffer(Texture* target);
    void DrawPass(const DrawList& list, const Pass& pass, const Rect& area, Vec2 screenSize);
    void BindTextures(const Batch& batch);
    const GlProgram& ProgramFor(const Batch& batch);

    GlContext& context_;
    GlTextures textures_;
    GlQuadBuffer quads_;
    /// By the kinds of their textures.
    std::map<std::string, GlProgram> ordinaryPrograms_;
    std::map<std::shared_ptr<const Shader>, GlProgram> materialPrograms_;
};

}  // namespace brevanta
