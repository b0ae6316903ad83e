#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {
struct Control;
}

namespace brevanta::playtest {

/// Turns a screen point measured from the lower left, as in the engine, into one measured from the top left,
/// as in a picture and everywhere in the driver, and back.
inline Vec2 Flipped(Vec2 point) {
    return {point.x, kScreenSize.y - point.y};
}

/// What a player can read and reach.
struct ScreenContent {
    struct Text {
        std::string path;
        std::string text;
        Rect rect;
    };
    struct Control {
        std::string path;
        Rect rect;
        bool isEnabled;
    };

    std::string scene;
    std::vector<Text> texts;
    std::vector<Control> controls;
};

ScreenContent ReadScreen();

/// Where a press reaches the control, from the top left. None while it is covered or off the screen.
std::optional<Vec2> ReachablePoint(const Control& control);

/// The last of the controls whose path holds `part`, which lies on top of the others; null when there is
/// none.
const ScreenContent::Control* LastWhosePathHolds(const std::vector<ScreenContent::Control>& controls,
                                                 std::string_view part);

/// Presses the way out of each popup that is open, until none is: `press` is given a point from the top left,
/// and lets the popup go. Throws `PlayError` when one stays open.
void ClosePopups(const std::function<void(Vec2 point)>& press);

}  // namespace brevanta::playtest
