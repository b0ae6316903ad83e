/*
 * Flies icons to a target and checks the height of their bow, the moment of landing and the end of
 * their life. Height and delay are random, so NextDraws() foretells them and has to be called
 * right before the flight it is meant for.
 */
#include "ui/flying_icon.h"

#include "engine/base/random.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

class FlyingIconTest : public InterfaceTest {
protected:
    /// The height that the next flight will have, in world units, and its delay.
    static std::pair<float, float> NextDraws() {
        // This is a copy, so looking ahead leaves the shared generator where it was. The draws
        // must keep the order and ranges of the flight's own: height, sign, delay.
        Random random = Current<Random>();
        const float height = random.Float(0.75f, 2);
        const bool isNegated = random.Int(0, 10) % 2 == 0;
        return {isNegated ? -height : height, random.Float(0, 0.6f)};
    }

    /// Plays the flight, and gives the icon's farthest stray from the straight way.
    Vec2 Bow(const Handle<Object>& icon, Vec2 target, int alongAxis) {
        const Vec2 start = icon->Position();
        const Vec2 way = target - start;
        Vec2 farthest{0, 0};
        for (const Tween flight = FlyIcon(*icon, target); flight.IsActive(); Frames()) {
            const Vec2 gone = icon->Position() - start;
            // The point of the straight way with the same coordinate along the axis is subtracted.
            // With a way of {6, 1}, an icon that has gone {3, 2.5} strays by {0, 2}. The way must
            // not be zero along that axis.
            const Vec2 stray = gone - way * (gone[alongAxis] / way[alongAxis]);
            if (glm::length(stray) > glm::length(farthest)) farthest = stray;
        }
        EXPECT_TRUE(IsNear(icon->Position(), target, 0.01f));
        return farthest;
    }
};

TEST_F(FlyingIconTest, BowsAcrossItsWayByTheSameHeightInTheWorldAndOnTheOverlay) {
    float height = NextDraws().first;
    EXPECT_TRUE(IsNear(Bow(Object::Create("Level"), {6, 1}, 0), {0, height}, 0.01f));

    height = NextDraws().first;
    EXPECT_TRUE(IsNear(Bow(Object::Create("Upright"), {1, 6}, 1), {height, 0}, 0.01f));

    height = NextDraws().first;
    // On the overlay one world unit is 100 pixels, so the tolerance grows by as much.
    EXPECT_TRUE(IsNear(Bow(screen.AddChild("Overlay"), {100, 300}, 0), {0, 100 * height}, 1));
}

TEST_F(FlyingIconTest, LandsOnceAfterItsDelayAndIsDestroyedAtTheEndOfItsLifetime) {
    const float delay = NextDraws().second;
    const Handle<Object> icon = Object::Create("Icon");
    FlyIcon(*icon, {5, 0}, {.onLanding = Note("landed")});
    // The flight lasts a second after the delay: nothing is heard at 0.95, the landing is by 1.45,
    // and the icon is gone by 1.55.
    Wait(delay + 0.95);
    EXPECT_EQ(Heard(), "");
    Wait(0.5);
    EXPECT_EQ(Heard(), "landed");
    EXPECT_TRUE(icon);
    Wait(0.1);
    EXPECT_FALSE(icon);

    const Handle<Object> coin = Object::Create("Coin");
    // The lifetime ends together with the flight here, and the landing must still be reported
    // before the coin is destroyed.
    FlyIcon(*coin, {5, 0},
            {.isDelayed = false,
             .arc = Flight::Arc::Below,
             .lifetime = Flight::kSeconds,
             .onLanding = Note("paid")});
    Wait(0.3);
    EXPECT_LT(coin->Position().y, -0.7f);
    Wait(0.72);
    EXPECT_EQ(Heard(), "paid");
    EXPECT_FALSE(coin);
}

TEST_F(FlyingIconTest, LandsOnItsCounterWhileTheCameraPans) {
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    camera.tag = Camera::kMainTag;
    Object& hud = Object::Create("Hud").Add<Canvas>(Canvas::Mode::Camera).Owner();
    Frames();
    const Object& counter = Panel(hud, "Counter", {3, 4});
    const Object& icon = Panel(hud, "Original", {0, 0});

    Object& copy = CopyIcon(icon, hud, {-2, -1});
    FlyIcon(copy, counter.Position(), {.isDelayed = false});
    Wait(0.5);
    // The camera moves halfway through the flight, so an icon that kept its first target in world
    // space would miss the counter.
    camera.SetPosition({4, -2});
    Wait(0.6);
    // The counter's position is read anew, since it may have moved with the camera.
    EXPECT_TRUE(IsNear(copy.Position(), counter.Position()));
}

}  // namespace
}  // namespace brevanta
