/*
 * Keeps a picture as rows of RGBA texels and provides the steps to trim, place, combine and encode
 * it. At checks no bounds, so the rectangles and positions given to the other methods have to lie
 * inside the picture.
 */
#include "baker/image.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace brevanta::baker {

Image::Image(int width, int height, Color fill)
    : width(width), height(height), texels(static_cast<std::size_t>(width) * height, fill) {}

Rect Image::VisibleRect(int margin) const {
    // The bounds start inside out, so the first visible texel sets all four. If there is none,
    // right stays 0.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            // right and bottom are exclusive. With columns 3 to 5 visible in a width of 7 and a
            // margin of 2, left becomes 1, right becomes 7 and the width 6.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, width) - left, std::min(bottom + margin, height) - top};
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(texels, [](Color texel) { return texel.a == 255; });
}

Image Image::Cropped(Rect rect) const {
    Image result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&At(rect.x, rect.y + y), rect.width, &result.At(0, y));
    return result;
}

// Clamping picks the nearest source texel. A source 4 wide at x = 10 in a cell from 8 to 16 fills
// columns 8 and 9 from its first column, 14 and 15 from its last. The source needs at least one
// texel.
void Image::PasteWithBleed(const Image& source, int x, int y, Rect cell) {
    for (int row = cell.y; row < cell.y + cell.height; ++row) {
        const int sourceRow = std::clamp(row - y, 0, source.height - 1);
        for (int column = cell.x; column < cell.x + cell.width; ++column) {
            At(column, row) = source.At(std::clamp(column - x, 0, source.width - 1), sourceRow);
        }
    }
}

void Image::Blend(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            const Color over = source.At(column, row);
            Color& under = At(x + column, y + row);
            for (auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                // With premultiplied colours a channel is at most its alpha, so the sum stays
                // within 255. For example, 100 at alpha 128 over 200 gives 100 + 99 = 199.
                under.*channel = over.*channel + under.*channel * (255 - over.a) / 255;
            }
        }
    }
}

std::string Image::ToPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound. The write replaces it with the true size, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, texels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace brevanta::baker
