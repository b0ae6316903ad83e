#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace brevanta::baker {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;

/// A sound counts as having died away when it has fallen by this much.
inline constexpr double kSilenceDecibels = -60;

using Samples = std::vector<float>;

/// One run of samples for each loudspeaker, all of the same length.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Rises from 0 to 1 as `part` does, without a corner at either end.
inline double Ease(double part) {
    if (part >= 1) return 1;
    return part <= 0 ? 0 : 0.5 - 0.5 * std::cos(kPi * part);
}

/// How far a one-pole low-pass filter with this cut-off moves towards each sample.
inline double Smoothing(double hertz) {
    return 1 - std::exp(-2 * kPi * hertz / kSampleRate);
}

}  // namespace brevanta::baker
