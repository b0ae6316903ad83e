/*
 * Checks how a scroll view moves its content by drag, flick, wheel and thumb, and how it behaves
 * at the ends. The fixture stacks the rows in a content hung from its top edge, so the anchored y
 * is 0 at the start and grows to 2000 - 400 = 1600 at the end. Tests move the pointer and then
 * wait, because gliding and springing back take time, and read the place from `Scrolled` or from
 * `NormalizedPosition`.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

/// Twenty buttons, each 100 high, of which four are in view between y 300 and 700.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        viewport.Add<Clip>();
        content.SetAnchor({0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.Add<ColumnLayout>();
        content.Add<ContentFitter>();
        for (int i = 0; i < 20; ++i) {
            Panel(content, "row", {0, 0}).Add<Button>().onClick.Bind(Note(std::to_string(i)));
        }
        Frames();
    }

    [[nodiscard]] float Scrolled() const { return content.AnchoredPosition().y; }

    /// The drag begins at y 500.
    void PullTo(float y) {
        // The move of 20 starts the drag, so the content follows just the way from 500 to `y`.
        // Holding still for a second uses up the speed, so a release does not send it gliding.
        Press({500, 480});
        MoveTo({500, 500});
        MoveTo({500, y});
        Wait(1);
    }

    // Members are initialised in this order and before the constructor's body, so `content` exists
    // when `view` takes it.
    Object& list = Panel(screen, "list", {500, 500}, {200, 400});
    Object& viewport = Panel(list, "viewport", {500, 500}, {200, 400});
    Object& content = viewport.AddChild("content");
    ScrollView& view = list.Add<ScrollView>(content, ScrollView::Direction::Vertical);
};

TEST_F(ScrollViewTest, FollowsADragWithoutClickingAndStaysWhereItWasHeld) {
    PullTo(650);
    Release({500, 650});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 150, 0.1f);
    EXPECT_EQ(Heard(), "");

    Tap({500, 600});
    Tap({500, 750});
    // At 600 the tap lies 700 - 600 + 150 = 250 below the content's top, in row 2. At 750 it lies
    // outside the clip.
    EXPECT_EQ(Heard(), "2");
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestEvenWhileTheGameIsPaused) {
    Current<Clock>().timeScale = 0;
    Drag({500, 400}, {500, 600}, 15);
    const float atRelease = Scrolled();
    Wait(3);
    const float atRest = Scrolled();
    EXPECT_GT(atRest, atRelease + 100);
    Wait(1);
    EXPECT_EQ(Scrolled(), atRest);
}

TEST_F(ScrollViewTest, GivesAtItsEndsAndSpringsBack) {
    PullTo(200);
    EXPECT_LT(Scrolled(), -50);
    // The pull of 300 past the start moves the content by less than 200, so it resists.
    EXPECT_GT(Scrolled(), -200);
    Release({500, 200});
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    view.SetNormalizedPosition(0.9f);
    Drag({500, 350}, {500, 650}, 4);
    Wait(2);
    EXPECT_EQ(Scrolled(), 1600);

    for (int i = 2; i < 20; ++i) content.Child(i).Destroy();
    Wait(2);
    // Two rows are 200 high, less than the view, so no scrolling is left and the content returns
    // to the start.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds) {
    MoveTo({500, 500});
    // Two notches scroll 240, so one is worth 120. The large turns overshoot and are held at 1600
    // and 0.
    for (const auto& [notches, expected] : {std::pair{-2.f, 240}, {-50, 1600}, {50, 0}}) {
        Current<Input>().Push(WheelEvent{notches});
        Frames();
        EXPECT_EQ(Scrolled(), expected);
    }
}

TEST_F(ScrollViewTest, ScrollsSidewaysWhateverThePivot) {
    content.Require<ColumnLayout>().Remove();
    Frames();
    content.Add<RowLayout>();
    view.direction = ScrollView::Direction::Horizontal;
    view.SetNormalizedPosition(0);
    EXPECT_EQ(content.WorldRect().min.x, 400);

    Drag({550, 650}, {450, 650});
    // The content is 2000 wide in a view of 200, so 1800 can be scrolled. The drag of 100 loses
    // the part that starts it, which leaves about 90.
    EXPECT_NEAR(view.NormalizedPosition(), 0.05f, 0.005f);
    view.SetNormalizedPosition(1);
    EXPECT_EQ(content.WorldRect().max.x, 600);
}

TEST_F(ScrollViewTest, TheThumbShowsThePlaceAndCanBeDragged) {
    view.thumb = Panel(list, "track", {620, 500}, {20, 400}).AddChild("thumb");
    Frames();
    // The thumb covers a fifth of the track, 80 of 400, so at the top its centre is at 700 - 40 =
    // 660.
    EXPECT_TRUE(IsNear(view.thumb->Position(), {620, 660}));

    // The first of nine steps of 20 starts the drag. The remaining 160 are half of the thumb's
    // travel of 400 - 80 = 320.
    Drag({620, 660}, {620, 660 - 180}, 9);
    Wait(1);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 0.001f);
    EXPECT_TRUE(IsNear(view.thumb->Position(), {620, 500}, 0.01f));

    for (int i = 4; i < 20; ++i) content.Child(i).SetActive(false);
    Frames(2);
    // Four rows just fill the view, so there is nothing to scroll.
    EXPECT_FALSE(view.thumb->IsActive());
}

TEST_F(ScrollViewTest, LetsGoWhenADragThatWasPassedOnNeverEnds) {
    Press({0, 0});
    // The view is told of a drag but gets no `OnEndDrag`. Releasing the pointer must free it all
    // the same, or it would stay past its end.
    view.OnBeginDrag({.position = {500, 500}});
    view.OnDrag({.position = {500, 300}});
    Wait(1);
    EXPECT_LT(Scrolled(), 0);
    Release({0, 0});
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace brevanta
