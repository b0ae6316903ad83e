/*
 * Keeps a picture as one tightly packed byte array and converts it to and from PNG through
 * libpng's simplified interface. Single pixels go through IndexOf, which checks the coordinates,
 * while the operations on whole pictures walk the bytes directly. Resizing weighs colours by their
 * opacity and so expects pixels that are not premultiplied.
 */
#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <png.h>

#include "engine/base/math.h"

namespace brevanta {
namespace {

constexpr int kFull = 255;
constexpr int kAlpha = 3;

bool IsAllowedSide(std::int64_t side) {
    return side >= 1 && side <= Bitmap::kLongestSide;
}

std::array<std::uint8_t, Bitmap::kChannels> ToBytes(Color color) {
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5, and so 128. Clamping first keeps
    // the cast within a byte.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * kFull + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width_(width), height_(height) {
    if (!IsAllowedSide(width) || !IsAllowedSide(height)) {
        throw std::invalid_argument("A bitmap cannot have this size");
    }
    // The new bytes are all zero, so a clear fill needs no further work.
    bytes_.resize(static_cast<std::size_t>(width) * height * kChannels);
    if (fill == kClear) return;
    const auto pixel = ToBytes(fill);
    for (auto at = bytes_.begin(); at != bytes_.end(); at += kChannels) std::ranges::copy(pixel, at);
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes, int longestSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds on every way out, the early returns included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&png, &png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // The sides come from the file's header and are checked before any pixels are allocated. They
    // are unsigned, and widening them to 64 bits keeps a huge one from turning negative.
    if (!IsAllowedSide(png.width) || !IsAllowedSide(png.height)) return std::nullopt;
    if (static_cast<int>(std::max(png.width, png.height)) > longestSide) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.Bytes(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::string Bitmap::ToPng() const {
    if (IsEmpty()) throw std::logic_error("An empty bitmap cannot be written");
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the file's size; writing then sets the size really used, to which the
    // string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, Bytes(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    return file.substr(0, size);
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes_[IndexOf(x, y)];
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[kAlpha]) / kFull);
}

void Bitmap::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(color), &bytes_[IndexOf(x, y)]);
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        // The end is found from the last pixel of the row plus one pixel, because IndexOf would
        // throw for the column just past the right edge. A part that reaches outside the picture
        // throws here too.
        std::copy(Bytes() + IndexOf(left, top + y), Bytes() + IndexOf(left + width - 1, top + y) + kChannels,
                  part.Bytes() + part.IndexOf(0, y));
    }
    return part;
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * height_ / height;
        // Each new row covers at least one old row, also when enlarging. From 5 rows to 2 the
        // ranges are 0 to 2 and 2 to 5; from 2 rows to 4, each old row is used twice.
        const int bottom = std::max(top + 1, (y + 1) * height_ / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * width_ / width;
            const int right = std::max(left + 1, (x + 1) * width_ / width);
            Color sum = kClear;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Color c = At(column, row);
                    // Colours count by their opacity, so that clear pixels do not tint the edges:
                    // an opaque red pixel and a clear one give pure red at half opacity.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            // Nothing visible is covered, so the pixel stays clear and the division by zero below
            // is avoided.
            if (sum.a == 0) continue;
            const auto count = static_cast<float>((bottom - top) * (right - left));
            resized.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count});
        }
    }
    return resized;
}

void Bitmap::FlipVertically() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* row = &bytes_[IndexOf(0, y)];
        std::swap_ranges(row, row + width_ * kChannels, &bytes_[IndexOf(0, height_ - 1 - y)]);
    }
}

void Bitmap::Premultiply() {
    for (std::uint8_t *pixel = Bytes(), *end = pixel + bytes_.size(); pixel != end; pixel += kChannels) {
        const int alpha = pixel[kAlpha];
        if (alpha == kFull) continue;
        // Adding half the divisor rounds to the nearest: 200 at an opacity of 128 becomes 25727 /
        // 255, which is 100.
        for (int i = 0; i < kAlpha; ++i) pixel[i] = (pixel[i] * alpha + kFull / 2) / kFull;
    }
}

void Bitmap::Unpremultiply() {
    for (std::uint8_t *pixel = Bytes(), *end = pixel + bytes_.size(); pixel != end; pixel += kChannels) {
        const int alpha = pixel[kAlpha];
        // At zero opacity the colour cannot be recovered, and dividing would fail.
        if (alpha == kFull || alpha == 0) continue;
        // Rounding can lose a little: 100 at an opacity of 128 comes back as 199, not 200. The
        // limit is for a colour that is greater than its opacity, which would overflow the byte.
        for (int i = 0; i < kAlpha; ++i) pixel[i] = std::min(kFull, (pixel[i] * kFull + alpha / 2) / alpha);
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("The bitmap has no such pixel");
    return (static_cast<std::size_t>(y) * width_ + x) * kChannels;
}

}  // namespace brevanta
