/*
 * Draws a wind once from its ranges and offers it to the foliage through Wind.
 */
#include "factory/wind/weather_data.h"

#include "engine/base/random.h"

namespace brevanta {

void WindProperties::ResetProperties(Vec2 frequency, Vec2 minVelocity, Vec2 maxVelocity) {
    // Unchanged ranges keep the wind already drawn. All-zero ranges on a new object also stop
    // here, with the zero wind a draw would give.
    if (frequency == _frequency && minVelocity == _min_velocity && maxVelocity == _max_velocity) return;
    _frequency = frequency;
    _min_velocity = minVelocity;
    _max_velocity = maxVelocity;

    Random& random = Current<Random>();
    _random_frequency = _PickRandomBetween(frequency, random.Float());
    _random_velocity = _PickRandomBetweenVectors(minVelocity, maxVelocity, {random.Float(), random.Float()});
}

Vec2 WeatherData::Wind() {
    const Handle<WeatherData> weather = Instance();
    // windProperties is filled only at creation, so setting activateWind later brings no wind by
    // itself.
    const bool blows = weather && weather->IsLive() && weather->activateWind && weather->windProperties;
    return blows ? weather->windProperties->randomVelocity() : Vec2{0, 0};
}

void WeatherData::OnInstanceCreate() {
    if (activateWind) windProperties.emplace(minMaxFrequency, minVelocity, maxVelocity);
}

}  // namespace brevanta
