/*
 * Turns the scene into a draw list, then sends that list to the window or to a texture. Present
 * draws whatever Prepare last left in the list, whereas Capture prepares anew and so replaces it.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>

#include "engine/gfx/atlas.h"
#include "engine/gfx/gl/device.h"
#include "engine/gfx/page_budget.h"
#include "engine/gfx/rehearsal.h"
#include "engine/gfx/texture.h"

namespace brevanta {

Rect Letterbox(Vec2 windowSize) {
    const Vec2 scale = windowSize / kScreenSize;
    // The smaller scale wins: of 2 and 1.5, 1.5 fits both ways. A side never falls below one
    // pixel.
    const Vec2 size = glm::max(glm::round(kScreenSize * std::min(scale.x, scale.y)), 1.f);
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

void Renderer::Prepare() {
    frame_.Clear();
    scenePainter_.PaintFrame(frame_);
}

void Renderer::Present(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    Current<Atlases>().AllowPrefetching();
    // This draws into the default framebuffer, so it must come before the frame itself.
    Current<Rehearsal>().Step();
    Current<PageBudget>().MakeRoomFor(frame_);
    Current<GlDevice>().Draw(frame_, {.area = Letterbox(Vec2(windowWidth, windowHeight))});
}

Bitmap Renderer::Capture() {
    Prepare();
    Current<PageBudget>().MakeRoomFor(frame_);
    Texture picture(kScreenSize, Texture::Format::Target);
    Current<GlDevice>().Draw(frame_, {.texture = &picture});
    return Current<GlDevice>().Read(picture);
}

}  // namespace brevanta
