#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

namespace brevanta {

struct GlTexture;

/// Pixels for the graphics driver. A texture costs nothing until it is first drawn: only then is it asked for
/// its pixels, and it need not keep them.
class Texture {
public:
    enum class Format {
        /// Premultiplied colours, with smaller copies for drawing at a reduced size.
        Picture,
        /// Premultiplied colours that are drawn rather than written.
        Target,
        /// One byte to a texel, the distance to an outline.
        DistanceField,
    };

    /// Takes a block of texels, rows packed, that begins at `corner`. A block of a picture begins at
    /// multiples of four.
    using Writer = std::function<void(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* texels)>;

    Texture(glm::ivec2 size, Format format) : size_(size), format_(format) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] glm::ivec2 Size() const { return size_; }
    [[nodiscard]] Format GetFormat() const { return format_; }
    /// The full size and its halvings.
    [[nodiscard]] int Levels() const;
    /// Whether the driver holds it.
    [[nodiscard]] bool IsUploaded() const { return uploaded_ != nullptr; }

protected:
    /// Asks for another call of `Write` before the texture is next drawn.
    void MarkChanged() { hasChanged_ = true; }
    /// Gives the driver's copy up.
    void Unload() { uploaded_ = nullptr; }

private:
    friend class GlTextures;

    /// Hands over what the driver does not have yet.
    virtual void Write(const Writer& /*write*/) {}

    glm::ivec2 size_;
    Format format_;
    bool hasChanged_ = false;
    std::shared_ptr<GlTexture> uploaded_;
};

}  // namespace brevanta
