#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brevanta::baker {

/// A colour, in the byte order of a PNG file.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, with premultiplied alpha.
struct Image {
    Image() = default;
    Image(int width, int height, Color fill = {});

    Color& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Color& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle around all that is not transparent, with `margin` more where there is room.
    /// It is one texel if there is nothing to see.
    [[nodiscard]] Rect VisibleRect(int margin) const;

    [[nodiscard]] bool IsOpaque() const;

    [[nodiscard]] Image Cropped(Rect rect) const;

    /// Copies `source` to (x, y) and repeats its edges outwards until they fill `cell`.
    void PasteWithBleed(const Image& source, int x, int y, Rect cell);

    /// Lays `source` over the picture. It must fit.
    void Blend(const Image& source, int x, int y);

    [[nodiscard]] std::string ToPng() const;

    int width = 0, height = 0;
    std::vector<Color> texels;
};

}  // namespace brevanta::baker
