#pragma once

#include <cstdint>

namespace brevanta {

/// A seeded generator that gives the same draws on every platform. `Current<Random>()` is the run's.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// SplitMix64.
    std::uint64_t Bits() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    /// From `min` up to but without `end`; `min` when that range is empty.
    int Int(int min, int end) {
        if (end <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
    }

    /// From `min` to `max`, both included.
    float Float(float min = 0, float max = 1) {
        constexpr float kLargest24Bits = 0xffffff;
        return min + (max - min) * (static_cast<float>(Bits() >> 40) / kLargest24Bits);
    }

private:
    std::uint64_t state_;
};

}  // namespace brevanta
