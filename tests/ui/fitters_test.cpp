/*
 * Checks components that size, scale or place an interface object after its sprite, parent,
 * children or a followed target. Apart from SetNativeSize(), which acts at once, they work as
 * frames pass, so each test changes the source, runs frames and then measures.
 */
#include "engine/gfx/bitmap.h"
#include "support/interface_test.h"
#include "ui/fitters/followers.h"
#include "ui/fitters/native_size_scale.h"
#include "ui/fitters/size_fitters.h"

namespace brevanta {
namespace {

using FittersTest = InterfaceTest;

TEST_F(FittersTest, AnIconFillsItsSquareAndItsChildrenKeepTheirSize) {
    Object& icon = screen.AddChild("Icon");
    const Object& badge = icon.AddChild("Badge");
    Image& image = icon.Add<Image>();
    NativeSizeScale& fitter = icon.Add<NativeSizeScale>();
    // The children get the inverse of the icon's scale, such as 4 for 0.25, which keeps the
    // badge's world scale at 1.
    fitter.childInverse = true;
    Frames();
    EXPECT_TRUE(IsNear(icon.Scale(), {1, 1})) << "without a sprite";

    struct Case {
        int width, height;
        bool useHalfSize;
        float scale;
    };
    // The longer side has to fit into 100 pixels: 100 / 400 = 0.25. Half size does not multiply
    // with that: a 200 pixel wide sprite is halved to 100, which fits, so the scale is 0.5 and not
    // 0.25.
    for (const Case& c :
         {Case{100, 400, false, 0.25f}, {200, 100, true, 0.5f}, {100, 50, false, 1}, {100, 50, true, 0.5f}}) {
        image.sprite = MakeSprite(Bitmap(c.width, c.height));
        fitter.useHalfSize = c.useHalfSize;
        fitter.SetNativeSize();
        EXPECT_TRUE(IsNear(ScreenRect(icon).Size(), Vec2{c.width, c.height} * c.scale));
        EXPECT_TRUE(IsNear(badge.WorldScale(), {1, 1}));
    }
}

TEST_F(FittersTest, AClampedAxisStaysBetweenItsLimits) {
    Object& parent = screen.AddChild("Parent");
    Object& child = Panel(parent, "Child", {0, 0}, {1, 33});
    ParentSizeFollower& fitter = child.Add<ParentSizeFollower>();
    fitter.horizontalFit = ParentSizeFollower::Type::PreferredClampSize;
    fitter.offset.x = 10;
    fitter.minSize.x = 80;

    struct Case {
        float measured, most, width;
    };
    // The offset is added before clamping: 40 + 10 rises to 80, 100 + 10 stays, 300 + 10 falls to
    // 200. An upper limit of 0 means none, so 310 stands. The height is not fitted and stays 33.
    for (const Case& c : {Case{40, 200, 80}, {100, 200, 110}, {300, 200, 200}, {40, 0, 80}, {300, 0, 310}}) {
        parent.SetSize({c.measured, 500});
        fitter.maxSize.x = c.most;
        Frames();
        EXPECT_TRUE(IsNear(child.Size(), {c.width, 33}));
    }
}

TEST_F(FittersTest, AFrameEasesToItsGrandchildAndAnotherTakesItsHighestChild) {
    Object& frame = screen.AddChild("Frame");
    Object& content = frame.AddChild("Content");
    Panel(content, "Wide", {0, 0}, {300, 20});
    Panel(content, "High", {0, 0}, {10, 90});
    frame.Add<ChildSizeFitter>().horizontalFit = ChildSizeFitter::Type::PreferredSize;
    ContentSizeFitter2& largest = content.Add<ContentSizeFitter2>();
    largest.vertical = largest.horizontal = true;

    Frames();
    // Even with both axes switched on, the highest child gives its height and the width ends at 0.
    EXPECT_TRUE(IsNear(content.Size(), {0, 90}));
    EXPECT_GT(frame.Size().x, 0);
    // After the first frame it is still on its way to the 300 of the grandchild, not yet halfway.
    EXPECT_LT(frame.Size().x, 150);
    Wait(1);
    EXPECT_TRUE(IsNear(frame.Size(), {300, 0}, 0.01f));
}

TEST_F(FittersTest, ALabelMovesUnderTheCanvasAndKeepsItsDistanceUntilItsTargetIsGone) {
    Object& target = Panel(screen, "Target", {100, 100});
    Object& label = Object::Create("Label");
    label.Add<AutoAddCanvas>();
    EXPECT_EQ(label.Parent(), &screen);

    UIFollowObject& follower = label.Add<UIFollowObject>();
    follower._object = target;
    follower._distanceVerical = 30;
    Frames();
    target.SetPosition({400, 200});
    // The label has to catch up before the target goes, because its last place, 200 + 30 high, is
    // the one it keeps.
    Frames(2);
    target.Destroy();
    Frames(3);
    EXPECT_TRUE(IsNear(label.Position(), {400, 230}));
}

}  // namespace
}  // namespace brevanta
