#pragma once

#include <string>

// Hints to a scene editor on how to draw a field. They have no effect on the running game.
namespace brevanta {

/// A set of flags.
struct EnumFlagAttribute {
    std::string enumName;
};

/// A range between two handles.
struct MinMaxSliderAttribute {
    float min = 0;
    float max = 0;
};

}  // namespace brevanta
