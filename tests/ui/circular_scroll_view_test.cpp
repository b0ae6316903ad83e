/*
 * Taps and drags a wheel of four panels, then checks where they come to rest and which of their
 * buttons were clicked. A selected child is clicked by the wheel itself, so the names that Heard()
 * gives also tell what was selected.
 */
#include "ui/widgets/circular_scroll_view.h"

#include "engine/widgets/button.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

/// Four children, 30 degrees apart, on a circle of 400 pixels whose mark is on the left.
class WheelTest : public InterfaceTest {
protected:
    WheelTest() {
        object.SetSize({800, 800});
        for (const char* name : {"a", "b", "c", "d"})
            Panel(object, name, {0, 0}).Add<Button>().onClick.Bind(Note(name));
        wheel.markAngle = 90;
        wheel.offsetAngle = 30;
        wheel.selectedOffset = 0.5f;
        Frames();
    }

    static Vec2 At(float angle) { return kScreenSize / 2.f + Rotated({0, 400}, angle); }

    /// Grabs what is at the mark, and after the drag has begun turns the pointer by `degrees`.
    void Turn(float degrees) {
        Press(At(90));
        MoveTo(At(88));
        MoveTo(At(88 + degrees));
    }

    Object& object = screen.AddChild("Wheel");
    CircularScrollView& wheel = object.Add<CircularScrollView>();
};

TEST_F(WheelTest, ATapBringsAChildToTheMarkUprightAndSpreadsItsNeighbours) {
    Tap(At(150));
    // One c is the click of the tap, the other that of the selection which follows.
    EXPECT_EQ(Heard(), "c c");
    Wait(0.5);
    EXPECT_TRUE(IsNear(object.Child(2).Position(), At(90), 0.1f));
    // Half a step of selectedOffset is added beside the selected child: 30 * 1.5 = 45 degrees on
    // either side.
    EXPECT_TRUE(IsNear(object.Child(1).Position(), At(45), 0.1f));
    EXPECT_TRUE(IsNear(object.Child(3).Position(), At(135), 0.1f));
    EXPECT_NEAR(object.Child(2).WorldRotation(), 0, 0.01f);
}

TEST_F(WheelTest, ADragTurnsItTenfoldAndSnapsToTheNearestChild) {
    Turn(-3.5f);
    // Only the movement after the drag has begun counts: 90 - 3.5 * 10 = 55.
    EXPECT_NEAR(object.Rotation(), 55, 0.1f);
    Release(At(84.5f));
    // The children are now at 55, 85, 115 and 145 degrees, so b is nearest to the mark at 90.
    EXPECT_EQ(Heard(), "b");
    Wait(0.5);
    EXPECT_TRUE(IsNear(object.Child(1).Position(), At(90), 0.1f));
}

TEST_F(WheelTest, ItResistsBeyondItsFirstChildAndWithoutSnappingSelectsNothing) {
    wheel.snapChild = false;
    Turn(0.5f);
    Release(At(88.5f));
    Wait(0.5);
    // The half degree would turn it by 5, of which the pull back takes a share of 5 * kFrame once.
    EXPECT_NEAR(object.Rotation(), 90 + 5 * (1 - 5 * kFrame), 0.05f);
    EXPECT_EQ(wheel.lastIndex, -1);
}

TEST_F(WheelTest, ANewChildJoinsTheCircleAndTheFirstIsSelected) {
    Object& child = Panel(screen, "e", {0, 0});
    child.Add<Button>();
    wheel.AddChild(child);
    Wait(0.5);
    EXPECT_EQ(Heard(), "a");
    // Four steps from the selected child the extra gap is a quarter step, not a half: 90 + 127.5 =
    // 217.5 degrees.
    EXPECT_TRUE(IsNear(child.Position(), At(90 + 4.25f * 30), 0.1f));
}

}  // namespace
}  // namespace brevanta
