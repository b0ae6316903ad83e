/*
 * Turns objects in each update, one by the fill of an image and the other at a steady speed,
 * keeping the tilt and roll that it had at the start.
 */
#include "ui/widgets/rotators.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

void RotateByFillamount::OnUpdate() {
    Owner().SetRotation(std::lerp(rotFrom, rotTo, fillImage->FillAmount()));
}

void Rotate::OnStart() {
    angle = {Owner().Tilt(), Owner().WorldRotation()};
}

void Rotate::OnUpdate() {
    // Wrapped, so that the angle does not grow until a float loses the small steps.
    angle.y = std::fmod(angle.y + kSpinDegreesPerSecond * Current<Clock>().Delta(), 360.f);
    Owner().SetTilt({angle.x, angle.y});
    Owner().SetWorldRotation(angle.z);
}

}  // namespace brevanta
