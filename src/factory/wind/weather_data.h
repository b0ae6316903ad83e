#pragma once

#include <optional>

#include "core/single_instance.h"

namespace brevanta {

/// A wind, drawn at random from its ranges. It stays as it is until it is given other ranges.
class WindProperties {
public:
    WindProperties(Vec2 frequency, Vec2 minVelocity, Vec2 maxVelocity) {
        ResetProperties(frequency, minVelocity, maxVelocity);
    }

    void ResetProperties(Vec2 frequency, Vec2 minVelocity, Vec2 maxVelocity);

    [[nodiscard]] Vec2 randomVelocity() const { return _random_velocity; }
    /// In seconds.
    [[nodiscard]] float randomFrequency() const { return _random_frequency; }

    [[nodiscard]] static float _PickRandomBetween(Vec2 range, float fraction) {
        return range.x + (range.y - range.x) * fraction;
    }
    [[nodiscard]] static Vec2 _PickRandomBetweenVectors(Vec2 min, Vec2 max, Vec2 fractions) {
        return min + (max - min) * fractions;
    }

private:
    Vec2 _frequency{0, 0};
    Vec2 _min_velocity{0, 0};
    Vec2 _max_velocity{0, 0};
    float _random_frequency = 0;
    Vec2 _random_velocity{0, 0};
};

/// The scene's weather. It draws its wind when it is created.
class WeatherData : public SingleInstance<WeatherData> {
public:
    /// Zero unless there is weather, live and with its wind on.
    [[nodiscard]] static Vec2 Wind();

    bool activateWind = false;
    Vec2 minMaxFrequency{0, 0};
    Vec2 minVelocity{0, 0};
    Vec2 maxVelocity{0, 0};
    std::optional<WindProperties> windProperties;

private:
    void OnInstanceCreate() override;
};

}  // namespace brevanta
