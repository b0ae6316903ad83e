/*
 * Renders a sound source, splits the WAV into samples per channel and measures them. A Recording
 * owns its samples, while Between returns a view into them for Peak, Rms and Strength, so the
 * Recording must outlive that view.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "baker/sound/sound.h"

namespace brevanta {

using Signal = std::span<const float>;

inline constexpr double kRate = 44100;

/// A sound file rendered and read back from the bytes of its WAV, with full scale at 1.
struct Recording {
    explicit Recording(const std::filesystem::path& source) {
        constexpr std::size_t kHeaderBytes = 44;
        const std::vector<std::uint8_t> wav = baker::RenderSound(source);
        // The low byte comes first: 0x44 and 0xAC give 0xAC44, which is 44100.
        const auto word = [&](std::size_t at) -> std::size_t { return wav[at] | wav[at + 1] << 8; };
        EXPECT_EQ(word(4) | word(6) << 16, wav.size() - 8);
        EXPECT_EQ(word(24), kRate);
        EXPECT_EQ(word(40) | word(42) << 16, wav.size() - kHeaderBytes);
        channels.resize(word(22));
        for (std::size_t i = 0; kHeaderBytes + 2 * i < wav.size(); ++i) {
            const auto sample = static_cast<std::int16_t>(word(kHeaderBytes + 2 * i));
            // Channels take turns, so in stereo the even samples go to channel 0. The cast brings
            // back the sign: 0xC000 becomes -16384 and then -0.5.
            channels[i % channels.size()].push_back(sample / 32768.0f);
        }
    }

    [[nodiscard]] double Seconds() const { return channels[0].size() / kRate; }

    [[nodiscard]] Signal Between(double from, double to, std::size_t channel = 0) const {
        const Signal all = channels[channel];
        // Times past the end are cut to the length, but from must not be later than to.
        const auto index = [&](double time) { return std::min<std::size_t>(time * kRate, all.size()); };
        return all.first(index(to)).subspan(index(from));
    }

    std::vector<std::vector<float>> channels;
};

inline double Peak(Signal signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline double Rms(Signal signal) {
    double sum = 0;
    for (const float sample : signal) sum += sample * sample;
    return std::sqrt(sum / signal.size());
}

/// The amplitude of one frequency, seen through a Hann window.
inline double Strength(Signal signal, double hertz) {
    constexpr double kTurn = 2 * std::numbers::pi;
    std::complex<double> sum;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double window = 1 - std::cos(kTurn * i / signal.size());
        sum += window * signal[i] * std::polar(1.0, kTurn * hertz * i / kRate);
    }
    // The window averages 1 and needs no correction. The 2 makes up for the half of a real wave
    // that lies at the negative frequency.
    return 2 * std::abs(sum) / signal.size();
}

}  // namespace brevanta
