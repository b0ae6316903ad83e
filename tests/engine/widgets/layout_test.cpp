/*
 * Checks where row, column and grid layouts put the children of a box, and how content fitters
 * pass sizes up through nested layouts. Children are added first, then `Frames` or
 * `LayoutRule::SettleAll` applies the layout, and the tests read the resulting rects, with y
 * growing upwards.
 */
#include "engine/widgets/layout.h"

#include "engine/text/text.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    /// Its lower left corner is the screen's.
    Object& box = Panel(screen, "box", {200, 150}, {400, 300});

    // The position given here does not matter, as the parent's layout sets it.
    static Object& Item(Object& parent, Vec2 size) { return Panel(parent, "item", {0, 0}, size); }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenAndSkipsThoseThatAreGone) {
    RowLayout& row = box.Add<RowLayout>(10);
    row.padding = {.left = 5, .top = 20};
    row.alignment = {0, 1};
    Object& first = Item(box, {100, 40});
    Item(box, {70, 70}).SetActive(false);
    Item(box, {70, 70}).Destroy();
    Object& last = Item(box, {50, 80});
    last.SetPivot({0, 1});
    Frames();
    // The top edge is 300 - 20 = 280. The first item spans x 5 to 105, and after the spacing of 10
    // the last begins at 115, whatever its pivot.
    EXPECT_EQ(first.WorldRect(), (Rect{{5, 240}, {105, 280}}));
    EXPECT_EQ(last.WorldRect(), (Rect{{115, 200}, {165, 280}}));

    row.padding = {};
    row.alignment = {0.5f, 0.5f};
    LayoutRule::SettleAll();
    // The row is 100 + 10 + 50 = 160 wide, so it starts at (400 - 160) / 2 = 120.
    EXPECT_EQ(first.WorldRect(), (Rect{{120, 130}, {220, 170}}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrAtAGivenCount) {
    GridLayout& grid = box.Add<GridLayout>(Vec2{120, 50}, Vec2{20, 10});
    grid.alignment = {0, 1};
    EXPECT_EQ(grid.PreferredSize(), Vec2(0, 0));
    for (int i = 0; i < 4; ++i) Item(box, {1, 1});
    Frames();
    // Three cells and two gaps take 3 * 120 + 2 * 20 = 400, exactly the width of the box, so the
    // fourth cell is the first to wrap.
    EXPECT_EQ(box.Child(2).WorldRect(), (Rect{{280, 250}, {400, 300}}));
    EXPECT_EQ(box.Child(3).WorldRect(), (Rect{{0, 190}, {120, 240}}));

    grid.columns = 2;
    EXPECT_EQ(grid.PreferredSize(), Vec2(260, 110));
}

TEST_F(LayoutTest, NestedLayoutsFollowATextInOneFrameAlsoInAClone) {
    box.Add<ColumnLayout>(10).padding = Padding::All(5);
    box.Add<ContentFitter>();
    Object& row = Item(box, {1, 1});
    row.Add<RowLayout>();
    row.Add<ContentFitter>();
    Item(row, {100, 100});
    Object& label = row.AddChild("label");
    label.Add<Text>("1");
    label.Add<ContentFitter>();
    Item(box, {20, 30});
    Frames();

    Object& clone = box.Clone(&screen);
    Text& text = clone.Find("item/label")->Require<Text>();
    text.SetText("1 000 000");
    Frames();
    const float width = text.Layout().bounds.Size().x;
    EXPECT_GT(width, label.Size().x * 4);
    // The width is the padding of 10, the item of 100 and the text. The height is 5 + 100 + 10 +
    // 30 + 5 = 150.
    EXPECT_TRUE(IsNear(clone.Size(), {110 + width, 150}, 1));
    EXPECT_TRUE(IsNear(clone.Child(1).Position(), {200, 95}));
    EXPECT_TRUE(IsNear(box.Size(), {110 + label.Size().x, 150}));
}

}  // namespace
}  // namespace brevanta
