/*
 * Holds recipes for particle effects and a builder that puts one on an empty box of its own. A
 * recipe is a plain value, so it can be adjusted or wrapped before it is handed to the builder.
 * Most give a burst count, while the glitter gives a rate and loops.
 */
#include "ui/kit/effects.h"

#include "ui/kit/basics.h"

namespace brevanta::kit {

Particles& Effect(Object& parent, std::string name, ParticleRecipe recipe, Vec2 at) {
    return Box(parent, std::move(name), {at}).Add<Particles>(std::move(recipe));
}

ParticleRecipe Sparkles(float reach) {
    // Speed grows with reach while drag and lifetime stay fixed, so the flight grows in step: 160
    // gives speeds of 240 to 560.
    return {.sprites = {"kit/fx/star", "kit/fx/spark"},
            .colors = {kGold, kGold, kWhite},
            .burst = 18,
            .lifetime = {0.6f, 1},
            .speed = {1.5f * reach, 3.5f * reach},
            .drag = 3,
            .spin = {-200, 200},
            .size = {26, 52},
            .sizeOverLife = {0.4f, 1, 0.3f}};
}

ParticleRecipe Confetti() {
    return {.sprites = {"kit/fx/confetti"},
            .colors = {kGold, Color::Hex(0x62c554), Color::Hex(0x4fd1e8), Color::Hex(0xe8604c),
                       Color::Hex(0x9b7be0), Color::Hex(0xec6fa5)},
            .burst = 70,
            .lifetime = {1.4f, 2.2f},
            .speed = {500, 1500},
            .direction = {20, 160},
            .gravity = {0, -900},
            .drag = 2,
            .rotation = {0, 360},
            .spin = {-420, 420},
            .size = {20, 34}};
}

ParticleRecipe Dust(float reach) {
    // Area, speed and puff size all follow reach, so the cloud keeps its proportions: 120 gives
    // puffs of 48 to 84. Alpha ends at 0, so they fade out instead of vanishing.
    return {.sprites = {"kit/fx/puff"},
            .colors = {kWhite, kPaper},
            .burst = 10,
            .lifetime = {0.5f, 0.8f},
            .area = {reach, reach / 3},
            .speed = {reach, 2.5f * reach},
            .direction = {-20, 200},
            .drag = 3.5f,
            .rotation = {0, 360},
            .size = {0.4f * reach, 0.7f * reach},
            .sizeOverLife = {0.4f, 1, 1.2f},
            .alphaOverLife = {0.9f, 0.8f, 0}};
}

ParticleRecipe Debris(std::vector<std::string> sprites) {
    // Gravity stops a piece thrown straight up at 560 within about 0.37 seconds, so even the
    // shortest life, 0.5, shows it falling.
    return {.sprites = std::move(sprites),
            .burst = 8,
            .lifetime = {0.5f, 0.8f},
            .area = {60, 30},
            .speed = {300, 560},
            .direction = {40, 140},
            .gravity = {0, -1500},
            .rotation = {0, 360},
            .spin = {-500, 500},
            .size = {24, 42}};
}

ParticleRecipe Twinkle(Vec2 area) {
    // The rate does not depend on the area, so a larger area looks sparser. About five sparks live
    // at once.
    return {.sprites = {"kit/fx/spark"},
            .colors = {kWhite, kGold},
            .rate = 6,
            .loops = true,
            .playsOnEnable = true,
            .lifetime = {0.7f, 1.1f},
            .area = area,
            .speed = {10, 40},
            .direction = {70, 110},
            .size = {22, 42},
            .sizeOverLife = {0, 1, 0}};
}

ParticleRecipe WhenShown(ParticleRecipe recipe) {
    // Changes a copy; the caller's recipe stays as it was.
    recipe.playsOnEnable = true;
    return recipe;
}

}  // namespace brevanta::kit
