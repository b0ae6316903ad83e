#pragma once

#include <optional>
#include <string_view>

namespace brevanta {

/// How a motion gathers and loses speed: `In` starts slowly, `Out` ends slowly, and `Back` overshoots.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    OutBounce,
};

/// How far a motion has come after the fraction `t` of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

/// By the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace brevanta
