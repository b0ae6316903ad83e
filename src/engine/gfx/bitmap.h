#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace brevanta {

/// A picture in memory: red, green, blue and opacity in a byte each, the top row first.
class Bitmap {
public:
    static constexpr int kChannels = 4;
    static constexpr int kLongestSide = 4096;

    Bitmap() = default;
    /// Throws `std::invalid_argument` for a side that is not from 1 to `kLongestSide`.
    Bitmap(int width, int height, Color fill = kClear);

    /// Nothing for a file that is broken or too large, so it is safe for bytes from outside.
    static std::optional<Bitmap> FromPng(std::string_view bytes, int longestSide = kLongestSide);
    [[nodiscard]] std::string ToPng() const;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool IsEmpty() const { return bytes_.empty(); }
    [[nodiscard]] std::uint8_t* Bytes() { return bytes_.data(); }
    [[nodiscard]] const std::uint8_t* Bytes() const { return bytes_.data(); }

    /// Counted from the top left.
    [[nodiscard]] Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Each new pixel is the mean of those that it covers.
    [[nodiscard]] Bitmap Resized(int width, int height) const;
    /// A part that lies wholly inside the picture, counted from the top left.
    [[nodiscard]] Bitmap Cropped(int left, int top, int width, int height) const;
    void FlipVertically();
    void Premultiply();
    void Unpremultiply();

    bool operator==(const Bitmap&) const = default;

private:
    [[nodiscard]] std::size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace brevanta
