#include "engine/gfx/texture.h"

#include <algorithm>
#include <bit>

namespace brevanta {
namespace {

/// The full size and two halvings, which is as far as the bleed around the sprites of an atlas goes.
constexpr int kMostLevels = 3;
/// A picture larger than this is a backdrop, which only a very small window would show at half its size.
constexpr int kLongestHalvedSide = 2048;

}  // namespace

int Texture::Levels() const {
    if (format_ != Format::Picture || std::max(size_.x, size_.y) > kLongestHalvedSide) return 1;
    return std::min<int>(kMostLevels, std::bit_width(static_cast<unsigned>(std::min(size_.x, size_.y))));
}

}  // namespace brevanta
