/*
 * Turns a draw list into OpenGL ES calls. The quads of the whole list are loaded once, then the
 * passes with a render target are drawn, and after them those for the screen, which can therefore
 * show the finished targets. Each pass binds its textures, sets its area and then draws its
 * batches in order, each with a program that is compiled at first need and kept. Whatever is
 * called from outside first makes the context current, directly or through `DrawTargets`.
 */
#include "engine/gfx/gl/device.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/gfx/gl_context.h"

namespace brevanta {
namespace {

/// Beside a screen in a window of another shape: the dark plum that the art shades towards, so that the bars
/// frame the picture instead of leaving a hole in the desktop.
constexpr Color kLetterbox = Color::Hex(0x3b2440);

// Runs while `context_` is initialised, which is declared before the other members: the
// constructor of `quads_` already calls OpenGL and needs a current context.
GlContext& OpenContext() {
    GlContext& context = Current<GlContext>();
    context.MakeCurrent();
    return context;
}

/// Gives a rectangle to `glViewport` or `glScissor`.
void SetBox(PFNGLSCISSORPROC set, const Rect& rect) {
    // Rounds both corners rather than the size, so that rectangles with a common edge still meet.
    // From 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding the width of 10.2 would give 10.
    const glm::ivec2 corner = glm::round(rect.min);
    // OpenGL refuses a negative size, so an inverted rectangle becomes an empty one.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(rect.max)) - corner, 0);
    set(corner.x, corner.y, size.x, size.y);
}

bool IsField(const std::shared_ptr<Texture>& texture) {
    return texture->GetFormat() == Texture::Format::DistanceField;
}

/// Which of a batch's textures goes to each unit. Letters come first, so that few programs serve all batches.
GlProgram::Sources SourcesOf(const Batch& batch) {
    GlProgram::Sources sources{};
    std::iota(sources.begin(), sources.end(), 0);
    // A material's code reads its textures by unit, so their order must stay. Some of them may
    // also be null, which `IsField` cannot take.
    if (batch.shader) return sources;
    // Swaps each distance field into the first unit that has none. Textures p, f, p, f give the
    // sources 1, 3, 2, 0, and so the kinds "ffpp".
    for (int unit = 0, i = 0; i < batch.textureCount; ++i) {
        if (IsField(batch.textures[i])) std::swap(sources[unit++], sources[i]);
    }
    return sources;
}

}  // namespace

GlDevice::GlDevice() : context_(OpenContext()) {
    // Colours are already multiplied by their alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    // The members' destructors delete OpenGL objects after this body, and need the context for it.
    // An exception must not leave a destructor.
    try {
        context_.MakeCurrent();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void GlDevice::DrawTargets(const DrawList& list) {
    context_.MakeCurrent();
    textures_.Sweep();
    quads_.Load(list);
    // Several passes may draw into one target: only the first clears it, and the others draw over
    // what is there.
    std::set<const Texture*> cleared;
    for (const Pass& pass : list.Passes()) {
        if (!pass.target) continue;
        BindFramebuffer(pass.target.get());
        if (cleared.insert(pass.target.get()).second) ClearFramebuffer(kClear);
        DrawPass(list, pass, {{0, 0}, pass.target->Size()}, pass.target->Size());
    }
}

void GlDevice::Draw(const DrawList& list, const Surface& screen) {
    // This also loads the quads that the screen's passes draw below.
    DrawTargets(list);
    BindFramebuffer(screen.texture);
    ClearFramebuffer(screen.texture ? kBlack : kLetterbox);
    for (const Pass& pass : list.Passes()) {
        if (!pass.target) DrawPass(list, pass, screen.area, kScreenSize);
    }
}

Bitmap GlDevice::Read(Texture& target) {
    context_.MakeCurrent();
    BindFramebuffer(&target);
    Bitmap picture(target.Size().x, target.Size().y);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes());
    BindFramebuffer(nullptr);
    // OpenGL gives the bottom row first.
    picture.FlipVertically();
    picture.Unpremultiply();
    return picture;
}

void GlDevice::Finish() {
    context_.MakeCurrent();
    glFinish();
}

void GlDevice::BindFramebuffer(Texture* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? textures_.Bind(target).framebuffer : 0);
}

void GlDevice::DrawPass(const DrawList& list, const Pass& pass, const Rect& area, Vec2 screenSize) {
    // Textures come first, because a new target is cleared, which the scissor must not hinder.
    for (const Batch& batch : list.BatchesOf(pass)) BindTextures(batch);

    // For a target this is 1. A screen 800 wide in an area 400 wide gives 0.5, so a viewport from
    // 200 to 600 lands 100 to 300 from the area's edge.
    const Vec2 scale = area.Size() / screenSize;
    const Rect viewport{area.min + pass.viewport.min * scale, area.min + pass.viewport.max * scale};
    // Vertices are placed on the whole screen, not within the camera's viewport, so `glViewport`
    // takes the whole area and the scissor alone cuts off what lies outside the camera's part.
    SetBox(glViewport, area);
    SetBox(glScissor, viewport.Intersection(area));
    glEnable(GL_SCISSOR_TEST);
    // The screen stays opaque whatever a camera's colour is.
    if (pass.background.a > 0) ClearFramebuffer(pass.target ? pass.background : pass.background.WithAlpha(1));

    // The index counts through all the batches of the list, as `GlQuadBuffer::Load` lays them out,
    // and so starts at the pass's first batch rather than at 0.
    for (int index = pass.firstBatch; const Batch& batch : list.BatchesOf(pass)) {
        (batch.isOpaque ? glDisable : glEnable)(GL_BLEND);
        BindTextures(batch);
        ProgramFor(batch).Use({screenSize, scale.y, pass.worldToScreen}, SourcesOf(batch), batch.vectors);
        quads_.DrawBatch(index++);
    }
    // Left on, the scissor would also limit the clearing of the next framebuffer.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::BindTextures(const Batch& batch) {
    const auto sources = SourcesOf(batch);
    for (int unit = 0; unit < batch.textureCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        textures_.Bind(batch.textures[sources[unit]].get());
    }
}

const GlProgram& GlDevice::ProgramFor(const Batch& batch) {
    if (batch.shader) {
        // Looks first, because the argument of `try_emplace` would build the shader's text even
        // for a program that exists. The key shares ownership of the shader, so its address cannot
        // come to mean another one while the program is kept.
        const auto found = materialPrograms_.find(batch.shader);
        if (found != materialPrograms_.end()) return found->second;
        return materialPrograms_.try_emplace(batch.shader, MaterialSource(*batch.shader)).first->second;
    }
    // Counting is enough, since `SourcesOf` puts the fields first: batches with the textures p, f
    // and f, p share the program "fp".
    const auto fields = std::ranges::count_if(std::span(batch.textures).first(batch.textureCount), IsField);
    const std::string kinds = std::string(fields, 'f') + std::string(batch.textureCount - fields, 'p');
    const auto found = ordinaryPrograms_.find(kinds);
    if (found != ordinaryPrograms_.end()) return found->second;
    return ordinaryPrograms_.try_emplace(kinds, OrdinarySource(kinds)).first->second;
}

}  // namespace brevanta
