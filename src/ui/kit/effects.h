#pragma once

#include <string>

#include "engine/anim/particles.h"
#include "engine/scene/object.h"

namespace brevanta::kit {

/// Particles `at` from the centre of `parent`.
Particles& Effect(Object& parent, std::string name, ParticleRecipe recipe, Vec2 at = {0, 0});

// The game's stock effects. They wait for `Play`, but for the twinkle.

/// Golden stars that fly about `reach` pixels: something was gained.
ParticleRecipe Sparkles(float reach = 160);
/// A big reward.
ParticleRecipe Confetti();
/// Something was built, moved or knocked.
ParticleRecipe Dust(float reach = 120);
/// Bits of these sprites that jump up and fall.
ParticleRecipe Debris(std::vector<std::string> sprites);
/// Glitter over an area for as long as it is shown: something is ready, or boosted.
ParticleRecipe Twinkle(Vec2 area);

/// The same, played whenever its object is shown.
ParticleRecipe WhenShown(ParticleRecipe recipe);

}  // namespace brevanta::kit
