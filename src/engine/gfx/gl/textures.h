#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/gfx/texture.h"

namespace brevanta {

/// The driver's copy of a `Texture`.
struct GlTexture {
    unsigned name = 0;
    /// For a target.
    unsigned framebuffer = 0;
};

/// Owns the driver's textures. A `Texture` may end at any time, with no context at hand; its copy is deleted
/// by the next sweep.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Brings the copy up to date, and binds it to the active unit. Null stands for plain white.
    const GlTexture& Bind(Texture* texture);
    void Sweep();

private:
    static std::shared_ptr<GlTexture> Create(const Texture& texture);
    static void Fill(Texture& texture);

    std::vector<std::shared_ptr<GlTexture>> copies_;
    std::shared_ptr<Texture> white_;
};

/// Fills the bound framebuffer, as far as the scissor lets it.
void ClearFramebuffer(Color color);

}  // namespace brevanta
