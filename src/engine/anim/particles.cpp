/*
 * Simulates particles kept as plain records in a vector and draws them as sprites. Play opens a
 * run and starts the Simulate routine if nothing is playing; each frame the routine moves the
 * particles in the air and then emits those that are due, until emission has ended and the last
 * one is gone. `owed_` carries fractions of a particle from frame to frame.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/gfx/painter.h"

namespace brevanta {
namespace {

/// One generator for all the effects of a run, so that two alike do not scatter alike.
struct Scatter {
    Random random{1};
};

float FactorAt(const ParticleRecipe::OverLife& curve, float life) {
    constexpr float kPrimeBegins = 0.25f;
    constexpr float kPrimeEnds = 0.5f;
    if (life < kPrimeBegins) return std::lerp(curve.birth, curve.prime, life / kPrimeBegins);
    // Below kPrimeEnds the clamp gives 0 and so holds `prime`; a life of 0.75 is halfway from
    // `prime` to `death`.
    return std::lerp(curve.prime, curve.death, Clamp01((life - kPrimeEnds) / (1 - kPrimeEnds)));
}

}  // namespace

Particles::Particles(ParticleRecipe recipe) : recipe_(std::move(recipe)) {
    // Spawn picks from the sprites and the colors by random index, so neither list may be empty.
    if (recipe_.sprites.empty()) throw std::invalid_argument("A particle effect needs a sprite");
    for (const std::string& path : recipe_.sprites) sprites_.push_back(LoadSprite(path));
    if (recipe_.colors.empty()) recipe_.colors = {kWhite};
}

Particles::Particles(const Particles& original)
    : Drawable(original), recipe_(original.recipe_), sprites_(original.sprites_) {}

void Particles::Play() {
    if (!IsLive()) return;
    // Must be asked before `isEmitting_` is set, or it would be true every time and the routine
    // would never start.
    if (!IsPlaying()) RestartRoutine(simulation_, Simulate());
    isEmitting_ = true;
    runTime_ = 0;
    owed_ = recipe_.burst;
}

void Particles::OnEnable() {
    if (recipe_.playsOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
}

Routine Particles::Simulate() {
    do {
        co_yield NextFrame{};
        const float seconds = Current<Clock>().Delta();
        // Moving comes first so that new particles are not aged by the frame in which they appear.
        Move(seconds);
        // While the clock stands still nothing appears, not even the burst that Play has put into
        // `owed_`.
        if (isEmitting_ && seconds > 0) Emit(seconds);
    } while (IsPlaying());
}

void Particles::Move(float seconds) {
    // Exponential, so the loss does not depend on the frame rate: with a drag of 1, two steps of
    // half a second keep 0.61 * 0.61, the same 0.37 as one whole second.
    const float speedKept = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Emit(float seconds) {
    const double left = recipe_.duration - runTime_;
    const bool isRunOver = seconds + Clock::kTolerance >= left;
    // The last frame of a single run counts only the time that was left, while a loop emits
    // straight on. With a rate of 10, 0.1 seconds left and a frame of 0.2, the single run owes 1
    // more and the loop 2.
    owed_ += recipe_.rate * (isRunOver && !recipe_.loops ? left : seconds);
    // The tolerance lets through a sum that rounding has left just short of 1, so `owed_` can end
    // slightly below 0.
    for (; owed_ + Clock::kTolerance >= 1; --owed_) Spawn();

    runTime_ += seconds;
    if (!isRunOver) return;
    isEmitting_ = recipe_.loops;
    runTime_ -= recipe_.duration;
    // Added after the spawning, so a loop's next burst appears a frame later. After a single run
    // Play overwrites it.
    owed_ += recipe_.burst;
}

void Particles::Spawn() {
    Random& random = Current<Scatter>().random;
    const auto within = [&random](ParticleRecipe::Range range) { return random.Float(range.min, range.max); };
    const int sprite = random.Int(0, static_cast<int>(sprites_.size()));
    const Vec2 spriteSize = sprites_[sprite]->size;
    const float direction = within(recipe_.direction);
    particles_.push_back({
        .position = recipe_.area * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)},
        .velocity = Rotated({within(recipe_.speed), 0}, direction),
        .rotation = within(recipe_.rotation),
        .spin = within(recipe_.spin),
        .scale = within(recipe_.size) / std::max(spriteSize.x, spriteSize.y),
        .lifetime = within(recipe_.lifetime),
        .age = 0,
        .sprite = sprite,
        .color = recipe_.colors[random.Int(0, static_cast<int>(recipe_.colors.size()))],
    });
}

void Particles::Draw(Painter& painter) {
    if (particles_.empty()) return;
    const float pixel = PixelSize();
    for (const Particle& particle : particles_) {
        const float life = Clamp01(particle.age / particle.lifetime);
        const float scale = particle.scale * FactorAt(recipe_.sizeOverLife, life) * pixel;
        const float alpha = particle.color.a * FactorAt(recipe_.alphaOverLife, life);
        painter.DrawSprite(*sprites_[particle.sprite],
                           Affine::From(particle.position * pixel, particle.rotation, {scale, scale}),
                           particle.color.WithAlpha(alpha));
    }
}

}  // namespace brevanta
