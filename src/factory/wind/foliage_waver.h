#pragma once

#include "engine/gfx/drawable.h"

namespace brevanta {

/// Sways the picture on its object, whose material has the foliage shader. In each fixed step the wind feeds
/// a force, and the force a skew and a lean, which the shader turns into motion.
class FoliageWaver : public Component {
public:
    // Each plant draws a value of its own from these ranges, x to y.
    Vec2 waveDissipation{0.54f, 0.57f};
    Vec2 waveFriction{0.35f, 0.4f};
    Vec2 shakeBending{1.1f, 1.15f};
    Vec2 shakeSpeed{3.3f, 3.8f};
    Vec2 rotationStrength{0.038f, 0.21f};

    /// The part of the picture's height over which the sway grows.
    Vec2 coordinateApplication{0.02f, 1};
    /// From the object's position. Its x changes sides with the skew.
    Vec2 rotationPivot{0, 0};
    float rotationLimits = 0.04f;
    float rotationWaveSpeed = 0.2f;
    float rotationBounciness = 0.5f;
    bool underWater = false;

    [[nodiscard]] static float _PickRandomBetween(Vec2 range, float fraction) {
        return range.x + (range.y - range.x) * fraction;
    }
    /// Feeds the lean from the wave force and damps it by `friction`, within the limits either way.
    float _CalculateRotationAmount(float friction);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void WriteProperties(float amount);

    Handle<Drawable> _rend;
    float _wave_dissipation = 0;
    float _wave_friction = 0;
    float _shake_bending = 0;
    float _shake_speed = 0;
    float _rotation_strength = 0;

    float _time = 0;
    float _wave_force = 0;
    float _wave_scew = 0;
    float _rot_amount = 0;
};

/// An image under a canvas sways just as a sprite does.
using FoliageWaverUI = FoliageWaver;

}  // namespace brevanta
