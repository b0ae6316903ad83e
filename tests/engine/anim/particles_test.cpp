/*
 * Steps particle effects through simulated frames of a sixtieth of a second and checks how many
 * particles are in the air, and where. Effect gives each recipe a sprite and puts it on a new
 * object.
 */
#include "engine/anim/particles.h"

#include "engine/base/random.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

class ParticlesTest : public EngineTest {
protected:
    static Particles& Effect(ParticleRecipe recipe) {
        recipe.sprites = {"machines/sawmill_1"};
        return Object::Create("effect").Add<Particles>(recipe);
    }
};

TEST_F(ParticlesTest, ARunEmitsItsBurstAndItsRateAndLeavesTheGamesChanceAlone) {
    // A copy of the generator: it yields the same bits at the end only if the effect drew nothing
    // from the shared one.
    Random untouched = Current<Random>();
    Particles& effect = Effect({.burst = 5,
                                .rate = 10,
                                .lifetime = {2, 2},
                                .speed = {60, 60},
                                .direction = {0, 0},
                                .gravity = {0, -100}});
    effect.Play();
    effect.Play();
    Frames();
    EXPECT_EQ(effect.InTheAir().size(), 5u);
    Frames(90);
    // Five from the burst, once despite the second Play, and ten from one second at rate 10. The
    // oldest has moved 60 * 1.5 = 90 across and fallen 100 * 1.5 * 1.5 / 2 = 112.5.
    ASSERT_EQ(effect.InTheAir().size(), 15u);
    EXPECT_TRUE(IsNear(effect.InTheAir().front().position, {90, -112.5f}, 2));
    Wait(1.6);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Current<Random>().Bits(), untouched.Bits());
}

TEST_F(ParticlesTest, ALoopPlaysWhileEnabledAndAClonePlaysByItself) {
    Particles& effect = Effect({.burst = 2, .loops = true, .playsOnEnable = true, .lifetime = {5, 5}});
    Wait(2.5);
    // Bursts of two at 0, 1 and 2 seconds.
    EXPECT_EQ(effect.InTheAir().size(), 6u);

    Particles& clone = effect.Owner().Clone(nullptr).Require<Particles>();
    effect.Owner().SetActive(false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Owner().SetActive(true);
    Frames(2);
    effect.Stop();
    Wait(1.5);
    // Deactivation dropped the earlier six, and Stop lets the new burst fly on. The clone has had
    // bursts at 0 and 1 seconds.
    EXPECT_EQ(effect.InTheAir().size(), 2u);
    EXPECT_EQ(clone.InTheAir().size(), 4u);
}

}  // namespace
}  // namespace brevanta
