/*
 * Turns the wind into shader values for one plant. OnCreate draws the plant's own parameters once.
 * Each fixed step then feeds the force, derives skew and rotation from it and writes them to the
 * material; all three carry over to the next step.
 */
#include "factory/wind/foliage_waver.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/gfx/material.h"
#include "factory/wind/weather_data.h"

namespace brevanta {
namespace {

constexpr float kWindShare = 0.1f;
constexpr float kDissipationShare = 0.1f;
constexpr float kSecondsPerShaderTime = 20;

float Draw(Vec2 range) {
    return FoliageWaver::_PickRandomBetween(range, Current<Random>().Float());
}

}  // namespace

void FoliageWaver::OnCreate() {
    _rend = Owner().Require<Drawable>();
    _wave_dissipation = Draw(waveDissipation);
    _wave_friction = Draw(waveFriction);
    _shake_bending = Draw(shakeBending);
    _shake_speed = Draw(shakeSpeed);
    _rotation_strength = Draw(rotationStrength);
}

void FoliageWaver::OnFixedUpdate() {
    _time += Clock::kFixedStep;
    // Skew and rotation use the force before it decays. In a steady wind of 1 with a dissipation
    // of 0.55, each step adds 0.1 and keeps 0.945 of the force, which settles near 0.1 / 0.055,
    // about 1.8.
    _wave_force += WeatherData::Wind().x * kWindShare;
    _wave_scew = (_wave_scew + _wave_force) * (1 - _wave_friction);
    _wave_force *= 1 - _wave_dissipation * kDissipationShare;
    WriteProperties(_CalculateRotationAmount(1 - _wave_friction));
}

float FoliageWaver::_CalculateRotationAmount(float friction) {
    _rot_amount += _wave_force * _rotation_strength * 0.05f;
    _rot_amount +=
        rotationBounciness * 0.005f * std::sin(_wave_force * rotationWaveSpeed) + _wave_force * 0.005f;
    _rot_amount = std::clamp(_rot_amount * friction, -rotationLimits, rotationLimits);
    return _rot_amount;
}

void FoliageWaver::WriteProperties(float amount) {
    const Object& plant = Owner();
    // A skew of zero or less mirrors the pivot: an x of 0.5 becomes -0.5.
    const Vec2 pivot = plant.Position() + rotationPivot * Vec2{_wave_scew > 0 ? 1 : -1, 1};
    Material& material = _rend->OwnMaterial();
    material.SetVector("_FoliageShake", {underWater ? 1 : 0, _wave_scew, _shake_bending, _shake_speed});
    material.SetVector("_FoliageZoneApplicationAndTime",
                       {coordinateApplication, _time / kSecondsPerShaderTime, 0});
    material.SetVector("_FoliageRotation", {pivot, amount, 0});
    material.SetVector("_FoliageTransformRotation",
                       Vec4{plant.Tilt(), plant.WorldRotation(), 0} * kRadiansPerDegree);
}

}  // namespace brevanta
