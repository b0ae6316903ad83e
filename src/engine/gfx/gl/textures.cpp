/*
 * Keeps the driver's copies of textures. `Bind` makes a copy at first use and fills it again
 * whenever the texture has changed. The texture and `copies_` share ownership of the copy, so one
 * that only `copies_` still holds has lost its texture. `Sweep` then deletes it at a moment when
 * the context is current, which the end of a texture's life need not be.
 */
#include "engine/gfx/gl/textures.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"

namespace brevanta {
namespace {

/// Each texel is the mean of four. A software driver would first compile a shader for this.
std::vector<std::uint8_t> Halved(const std::uint8_t* texels, glm::ivec2 size) {
    constexpr int kStep = Bitmap::kChannels;
    const glm::ivec2 half = size / 2;
    std::vector<std::uint8_t> halved(half.x * half.y * kStep);
    std::uint8_t* out = halved.data();
    for (int y = 0; y < half.y; ++y) {
        // An odd last row or column is left out.
        const std::uint8_t* upper = texels + 2 * y * size.x * kStep;
        const std::uint8_t* lower = upper + size.x * kStep;
        for (int x = 0; x < half.x; ++x, upper += 2 * kStep, lower += 2 * kStep) {
            std::array<std::uint8_t, kStep> mean;
            for (int i = 0; i < kStep; ++i) {
                // The sum is an `int`, so it cannot overflow a byte, and the 2 rounds to the
                // nearest: 10, 11, 12 and 14 give 49 / 4 = 12, where 47 / 4 would give 11.
                mean[i] = (upper[i] + upper[i + kStep] + lower[i] + lower[i + kStep] + 2) / 4;
            }
            out = std::ranges::copy(mean, out).out;
        }
    }
    return halved;
}

void Delete(const GlTexture& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.name);
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& copy : copies_) Delete(*copy);
}

const GlTexture& GlTextures::Bind(Texture* texture) {
    if (!texture) {
        // White leaves the tint as it is, so a null texture draws plain colour through the same
        // shader. It is made once and then uploaded below like the others.
        if (!white_) white_ = MakeSprite(Bitmap(1, 1, kWhite))->texture;
        texture = white_.get();
    }
    if (!texture->uploaded_) {
        texture->uploaded_ = copies_.emplace_back(Create(*texture));
        // The new storage holds nothing of the texture yet, so it must be filled even if the
        // texture has not changed.
        texture->hasChanged_ = true;
    }
    // Comes before `Fill`, which writes to whatever texture is bound to the active unit.
    glBindTexture(GL_TEXTURE_2D, texture->uploaded_->name);
    if (texture->hasChanged_) Fill(*texture);
    return *texture->uploaded_;
}

void GlTextures::Sweep() {
    std::erase_if(copies_, [](const std::shared_ptr<GlTexture>& copy) {
        const bool isOrphan = copy.use_count() == 1;
        if (isOrphan) Delete(*copy);
        return isOrphan;
    });
}

std::shared_ptr<GlTexture> GlTextures::Create(const Texture& texture) {
    const auto copy = std::make_shared<GlTexture>();
    const int levels = texture.Levels();
    const bool isField = texture.GetFormat() == Texture::Format::DistanceField;
    glGenTextures(1, &copy->name);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    // This fixes the size and the number of levels for good; later changes replace only the
    // texels.
    glTexStorage2D(GL_TEXTURE_2D, levels, isField ? GL_R8 : GL_RGBA8, texture.Size().x, texture.Size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.GetFormat() != Texture::Format::Target) return copy;

    GLint previous = 0;
    // A target may first be bound as a texture while a pass is being set up, when the pass's own
    // framebuffer must stay bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &copy->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy->name, 0);
    // New storage has undefined contents, and a target may be shown before anything is drawn into
    // it.
    ClearFramebuffer(kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return copy;
}

void GlTextures::Fill(Texture& texture) {
    const GLenum format = texture.GetFormat() == Texture::Format::DistanceField ? GL_RED : GL_RGBA;
    // By default OpenGL expects rows to begin at multiples of four bytes, and would read a field 5
    // texels wide in steps of 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    texture.Write(
        [format, levels = texture.Levels()](glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* texels) {
            std::vector<std::uint8_t> smaller;
            // Each level is made from the one before. A piece of 16 by 16 at (8, 4) goes to level
            // 1 as 8 by 8 at (4, 2). Corner and size must halve evenly at each step, so three
            // levels need multiples of 4.
            for (int level = 0; level < levels; ++level) {
                if (level > 0) {
                    // From level 2 on, `texels` points into `smaller` itself. That works because
                    // `Halved` returns a new vector, and the old one is replaced only afterwards.
                    smaller = Halved(texels, size);
                    texels = smaller.data();
                    corner /= 2;
                    size /= 2;
                }
                glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, format,
                                GL_UNSIGNED_BYTE, texels);
            }
        });
    texture.hasChanged_ = false;
}

void ClearFramebuffer(Color color) {
    // Multiplied by alpha as the blending expects: an orange of (1, 0.5, 0) at alpha 0.5 clears to
    // (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace brevanta
