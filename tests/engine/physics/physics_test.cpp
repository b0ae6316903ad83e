/*
 * Checks shapes, queries, trigger contacts and presses by placing colliders and comparing what was
 * heard as one line of words. The sensor turns handler calls into events, the fixture binds these
 * to notes, and Heard hands out the notes since it was last asked. Contacts are followed in fixed
 * steps, presses in frames. A box is one unit wide unless it is fitted to a sprite, and one at the
 * origin appears at the centre of the screen, 100 pixels wide.
 */
#include "engine/physics/physics.h"

#include "engine/base/event.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/widgets/pointer.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

constexpr Vec2 kCenter = kScreenSize / 2.f;

struct Sensor : Component, TriggerHandler, ColliderPressHandler {
    void OnTriggerEnter(Collider& other) override { onEnter.Raise(other); }
    void OnTriggerStay(Collider&) override { onStay.Raise(); }
    void OnTriggerExit(Collider&) override { onExit.Raise(); }
    void OnColliderDown() override { onDown.Raise(); }
    void OnColliderHeld() override { onHeld.Raise(); }
    void OnColliderUp() override { onUp.Raise(); }
    void OnColliderClick() override { onClick.Raise(); }

    Event<Collider&> onEnter;
    Event<> onStay, onExit, onDown, onHeld, onUp, onClick;
};

class PhysicsTest : public InterfaceTest {
protected:
    // The camera member is made before this body runs, so it can be tagged here.
    PhysicsTest() { camera.Owner().tag = Camera::kMainTag; }

    static BoxCollider& Box(std::string name, Vec2 position, float depth = 0) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        object.SetDepth(depth);
        return object.Add<BoxCollider>();
    }

    Sensor& SenseTouches(const Collider& collider) {
        Sensor& sensor = collider.Owner().Add<Sensor>();
        sensor.onEnter.Bind(Note("enter"));
        sensor.onStay.Bind(Note("stay"));
        sensor.onExit.Bind(Note("exit"));
        return sensor;
    }

    // The press is noted under the object's name, which tells the tests which of several objects
    // was hit.
    Sensor& SensePresses(const Collider& collider) {
        Sensor& sensor = collider.Owner().Add<Sensor>();
        sensor.onDown.Bind(Note(collider.Owner().name));
        sensor.onHeld.Bind(Note("held"));
        sensor.onUp.Bind(Note("up"));
        sensor.onClick.Bind(Note("click"));
        return sensor;
    }

    // Goes through the same notes as the handlers, so anything noted but not yet heard would come
    // out in front of the names.
    std::string Names(const std::vector<Collider*>& colliders) {
        for (const Collider* collider : colliders) Note(collider->Owner().name)();
        return Heard();
    }

    // A fixed step lasts 0.02 seconds.
    void FixedSteps(int count = 1) { engine->Step(count * 0.02); }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Physics& physics = Current<Physics>();
};

TEST(ShapeTest, KnowsWhatTouchesAConcavePolygon) {
    // A U with walls one unit thick: the hollow lies between x = 1 and 2, above y = 1.
    const Shape cup{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};
    const struct {
        const char* name;
        Shape shape;
        bool overlaps;
    } cases[] = {
        {"a point level with two corners", {{{0.5f, 1}}}, true},
        {"a circle in the hollow", {{{1.5f, 2}}, 0.4f}, false},
        {"a circle that reaches the sides", {{{1.5f, 2}}, 0.6f}, true},
        {"a circle off a corner", {{{4, 4}}, 1.3f}, false},
        {"a bar across, no corner inside", {{{-1, 2}, {4, 2}, {4, 2.1f}, {-1, 2.1f}}}, true},
        {"a triangle all around", {{{-9, -9}, {0, 20}, {20, -9}}}, true},
        {"nothing", {}, false},
    };
    // The walls are 0.5 from the middle of the hollow, between the radii 0.4 and 0.6. The circle
    // at (4, 4) is 1.41 from the corner (3, 3), beyond its radius of 1.3, though their bounds
    // overlap. The bar and the triangle need more than a test of one shape's corners against the
    // other. Each pair is tried both ways round, as the answer must not depend on the order.
    for (const auto& [name, shape, overlaps] : cases) {
        EXPECT_EQ(cup.Overlaps(shape), overlaps) << name;
        EXPECT_EQ(shape.Overlaps(cup), overlaps) << name;
    }
}

TEST_F(PhysicsTest, CollidersFollowTheirObject) {
    BoxCollider& box = Box("box", {10, 0});
    Object& object = box.Owner();
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {200, 100};
    sprite->content = {{0, 0}, sprite->size};
    object.Add<SpriteRenderer>(sprite);
    box.FitToSprite();
    const CircleCollider& circle = object.Add<CircleCollider>(1);
    object.SetScale({-2, 1});
    object.SetRotation(90);

    // The fitted box reaches 2 to the right and 1 up from its object. Scaling makes that 4 to the
    // left, and the quarter turn points it down, 4 tall and 1 wide, left of x = 10.
    EXPECT_TRUE(IsNear(box.Bounds().min, {9, -4}));
    EXPECT_TRUE(IsNear(box.Bounds().max, {10, 0}));
    EXPECT_TRUE(box.Contains({9.5f, -3}));
    EXPECT_FALSE(box.Contains({9.5f, 1}));
    // A circle stays round under uneven scale and takes the larger factor without its sign: 1 * 2
    // gives a width of 4.
    EXPECT_TRUE(IsNear(circle.Bounds().Size(), {4, 4}));
}

TEST_F(PhysicsTest, QueriesGiveTheNearestFirst) {
    Box("far", {0, 0}, 5);
    Box("near", {0, 0}, -5).Owner().layer = 3;
    Box("sorted", {0, 0}).Owner().Add<SpriteRenderer>().sortingOrder = 1;
    const Collider& early = Box("early", {0, 0});
    Box("late", {0, 0});
    Box("beside", {0.9f, 0});
    Box("off", {0, 0}).SetEnabled(false);

    // Depth decides first, then the sorting order, and among equals the one made last comes first.
    // The box beside starts at x = 0.4 and misses the point.
    EXPECT_EQ(Names(physics.At({0, 0})), "near sorted late early far");
    // Boxes at exactly the given depth do not count as in front.
    EXPECT_EQ(Names(physics.InFrontOf({0, 0}, 0)), "near");
    // Leaves out the collider asked about, and finds the box beside because they share a strip 0.1
    // wide.
    EXPECT_EQ(Names(physics.Overlapping(early)), "near sorted beside late far");
    camera.layers = 1 << 3;
    EXPECT_EQ(Names(physics.Raycast(camera, kCenter)), "near");
}

TEST_F(PhysicsTest, ATriggerHearsEachContactBeginLastAndEnd) {
    SenseTouches(Box("trash", {0, 0}));
    Object& bin = Box("bin", {0.5f, 0}).Owner();
    FixedSteps(3);
    bin.SetPosition({2, 0});
    FixedSteps(2);
    // The first step of a contact gives an enter without a stay, and the step after the exit gives
    // nothing.
    EXPECT_EQ(Heard(), "enter stay stay exit");

    bin.SetPosition({0, 0});
    FixedSteps();
    // Deactivation ends a contact just as moving away does.
    bin.SetActive(false);
    FixedSteps();
    EXPECT_EQ(Heard(), "enter exit");
}

TEST_F(PhysicsTest, ATriggerMayDestroyWhatItTouchesAndItself) {
    Sensor& sensor = SenseTouches(Box("fire", {0, 0}));
    // Binding adds to the note bound before, so the enter is still heard.
    sensor.onEnter.Bind([](Collider& other) { other.Owner().Destroy(); });
    Box("straw", {0, 0});
    FixedSteps(3);
    EXPECT_EQ(Heard(), "enter exit");

    // Now the first straw ends the fire as well, so neither its exit nor the second box is heard.
    sensor.onEnter.Bind(sensor.Owner(), &Object::Destroy);
    Box("straw", {0, 0});
    Box("spared", {0, 0});
    FixedSteps(3);
    EXPECT_EQ(Heard(), "enter");
    EXPECT_EQ(Names(physics.At({0, 0})), "spared");
}

TEST_F(PhysicsTest, TheNearestPressableObjectIsPressedEvenUnderTheInterface) {
    SensePresses(Box("rug", {0, 0}, 1));
    const Collider& chair = Box("chair", {0, 0});
    SensePresses(chair);
    // Nearer than the chair but without a press handler, so presses must pass through it.
    Box("glass", {0, 0}, -1);
    const PointerRouter& router = Current<PointerRouter>();
    EXPECT_EQ(router.ControlAt(kCenter), &chair.Owner());
    EXPECT_TRUE(IsNear(router.Controls().at(1).rect.max, kCenter + 50.f));

    Panel(screen, "popup", kCenter);
    // The panel hides the chair from the router, but the collider press below still reaches it.
    EXPECT_EQ(router.ControlAt(kCenter), nullptr);
    Tap(kCenter);
    EXPECT_EQ(Heard(), "chair up click");
    Drag(kCenter, {0, 0}, 2);
    // Released away from the chair, so there is no click.
    EXPECT_EQ(Heard(), "chair held held up");

    Press(kCenter);
    engine->SetFocus(false);
    Frames();
    EXPECT_EQ(Heard(), "chair up");
}

TEST_F(PhysicsTest, APressOutlivesItsColliderButNotItsObject) {
    BoxCollider& first = Box("chair", {0, 0});
    Object& chair = first.Owner();
    Sensor& sensor = SensePresses(first);
    Press(kCenter);
    // The press belongs to the object, so a new collider can carry it on to the click.
    first.Remove();
    chair.Add<BoxCollider>();
    Frames();
    Release(kCenter);
    EXPECT_EQ(Heard(), "chair held up click");

    Press(kCenter);
    // Ends the press with an up but no click, and activating the object again before the release
    // must not revive it.
    chair.SetActive(false);
    Frames();
    chair.SetActive(true);
    Release(kCenter);
    EXPECT_EQ(Heard(), "chair up");

    // Once the object is gone, not even an up follows.
    sensor.onHeld.Bind(chair, &Object::Destroy);
    Drag(kCenter, kCenter, 3);
    EXPECT_EQ(Heard(), "chair held");
}

}  // namespace
}  // namespace brevanta
