#pragma once

#include <string>
#include <vector>

#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// What a particle effect looks like. Lengths are pixels, in the object's own directions.
struct ParticleRecipe {
    /// Each particle draws a value of its own from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };
    /// A factor that goes from `birth` to `prime` in the first quarter of a particle's life, stays there for
    /// the second, and then goes to `death`.
    struct OverLife {
        float birth = 1;
        float prime = 1;
        float death = 1;
    };

    /// Sprite paths; each particle takes one of them.
    std::vector<std::string> sprites;
    /// Each particle takes one of these too; without any it is not tinted.
    std::vector<Color> colors;

    /// How many appear at once at the start of a run.
    int burst = 0;
    /// How many more appear each second of it.
    float rate = 0;
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = false;

    Range lifetime{1, 1};
    /// The size of the box around the object in which they appear.
    Vec2 area{0, 0};
    Range speed;
    /// In degrees: 0 is right and 90 up.
    Range direction{0, 360};
    Vec2 gravity{0, 0};
    /// How fast they lose speed: 1 leaves about a third of it after a second.
    float drag = 0;
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// The longer side of the sprite.
    Range size{32, 32};
    OverLife sizeOverLife;
    OverLife alphaOverLife{1, 1, 0};
};

/// Sparks, dust and confetti. The particles are not objects and move with the effect's object. They are only
/// for show, so they leave the run's `Random` alone.
class Particles : public Drawable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        float lifetime;
        float age;
        int sprite;
        Color color;
    };

    explicit Particles(ParticleRecipe recipe);
    /// A clone has the recipe but none of the particles.
    Particles(const Particles& original);

    /// Begins a run; particles that are in the air stay. Does nothing unless the component is live.
    void Play();
    /// No more appear, and the rest live out their lives. Disabling removes them at once.
    void Stop() { isEmitting_ = false; }
    /// Until the last particle is gone.
    [[nodiscard]] bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
    [[nodiscard]] const std::vector<Particle>& InTheAir() const { return particles_; }

    void Draw(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A routine rather than an update, so that an idle effect costs nothing.
    Routine Simulate();
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn();

    ParticleRecipe recipe_;
    std::vector<SpriteRef> sprites_;
    std::vector<Particle> particles_;
    RoutineId simulation_;
    bool isEmitting_ = false;
    double runTime_ = 0;
    /// Particles that are due, with the fraction of the next.
    double owed_ = 0;
};

}  // namespace brevanta
