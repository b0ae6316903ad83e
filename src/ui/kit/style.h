#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

/// The widget kit, from which every screen is made. Each builder adds a named child to `parent` and returns
/// what a component would hold of it.
namespace brevanta::kit {

inline constexpr Color kInk = Color::Hex(0x4a3327);
/// For what is said in passing, on paper.
inline constexpr Color kSoftInk = Color::Hex(0x8a6647);
inline constexpr Color kPaper = Color::Hex(0xfff6e0);
inline constexpr Color kWood = Color::Hex(0xc98d54);
inline constexpr Color kGoodInk = Color::Hex(0x2f8f2f);
inline constexpr Color kAlertInk = Color::Hex(0xcf4230);
inline constexpr Color kGold = Color::Hex(0xffc933);
/// Under white words on a popup's paper, such as an offer's description or a notice; dark enough for lime
/// letters.
inline constexpr Color kNoticeBoard = Color::Hex(0x46306b);
/// What lies under a popup.
inline constexpr Color kDim = Color::Hex(0x2b1a2e, 0.62f);
/// Multiplied into a picture of something that is not there yet.
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

inline constexpr float kSmallestText = 24;
inline constexpr float kSmallestTouch = 72;

/// The colours in which buttons come. Bars come in the first four.
enum class Tint { Green, Blue, Orange, Red, Purple, Pink, Teal, Grey };

inline std::string NameOf(Tint tint) {
    constexpr const char* kNames[] = {"green", "blue", "orange", "red", "purple", "pink", "teal", "grey"};
    return kNames[static_cast<int>(tint)];
}

/// A name under kit/icon, or any sprite's whole path.
inline std::string IconPath(std::string_view icon) {
    return (icon.find('/') == std::string_view::npos ? "kit/icon/" : "") + std::string(icon);
}

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a widget goes: its centre lies `at` from a point of its parent. In pixels, y up.
struct Place {
    Vec2 at{0, 0};
    /// Zero for the size of its picture.
    Vec2 size{0, 0};
    Vec2 anchor = kCenter;
};

}  // namespace brevanta::kit
