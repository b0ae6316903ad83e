/*
 * Checks how a value and its range become a bar's fill or width, its label and the choice of
 * image. The fixture wires a bar to child images and a label, then the tests call SetBarValue and
 * read those children back. Tests that need the end of a glide wait for it; others switch smooth
 * off or read what changes at once.
 */
#include "ui/power_bars.h"

#include <cmath>

#include "support/engine_test.h"

namespace brevanta {
namespace {

class PowerBarsTest : public EngineTest {
protected:
    template <class Bar>
    static Bar& Make() {
        // Assigned inside the callback and read after it, so Build has to run the callback before
        // it returns.
        Bar* made = nullptr;
        Build([&] {
            Object& object = Object::Create("Bar");
            made = &object.Add<Bar>();
            made->bar = object.AddChild("bar").Add<Image>();
            made->bar->Owner().SetSize({200, 20});
            made->barText = object.AddChild("barText").Add<Text>();
            if constexpr (std::same_as<Bar, PowerBarColor>) made->bar2 = object.AddChild("bar2").Add<Image>();
        });
        return *made;
    }
};

TEST_F(PowerBarsTest, ANewValueTakesOverFromARunningGlide) {
    PowerBar& bar = Make<PowerBar>();
    bar.SetBarValue(0, 10);
    Wait(0.5);
    const float halfway = bar.bar->FillAmount();
    EXPECT_TRUE(halfway > 0 && halfway < 1);

    // The new target is (12.5 - 5) / (15 - 5) = 0.75. The label changes at once, while the fill
    // sets out from where the old glide had brought it.
    bar.SetBarValue(12.5, 5, 15);
    EXPECT_EQ(bar.barText->GetText(), "12.5/15");
    EXPECT_EQ(bar.bar->FillAmount(), halfway);
    Wait(1.1);
    EXPECT_FLOAT_EQ(bar.bar->FillAmount(), 0.75f);

    // Starts a glide towards 0 that is still under way when smooth goes off. It must not pull the
    // fill away from 0.5 during the wait.
    bar.SetBarValue(0, 1);
    bar.smooth = false;
    bar.SetBarValue(1, 2);
    Wait(0.5);
    EXPECT_EQ(bar.bar->FillAmount(), 0.5f);
}

TEST_F(PowerBarsTest, WithoutASpanOrANumberTheBarIsEmpty) {
    PowerBar& bar = Make<PowerBar>();
    bar.smooth = false;
    for (const auto [value, min, max] : {std::array<double, 3>{5, 0, 0}, {3, 3, 3}, {std::nan(""), 0, 1}}) {
        // Fills the bar first, so that the zeros below can only come from the second call.
        bar.SetBarValue(1, 1);
        bar.SetBarValue(value, min, max);
        EXPECT_EQ(bar.bar->FillAmount(), 0);
        EXPECT_EQ(bar.targetFill, 0);
    }
}

TEST_F(PowerBarsTest, TheResizingBarRemembersItsFullWidth) {
    PowerBar2& bar = Make<PowerBar2>();
    const Object& image = bar.bar->Owner();
    // 1249.6 / 5000 of the full 200 is 49.98, hence the tolerance around 50.
    bar.SetBarValue(1249.6, 5000);
    Frames();
    EXPECT_TRUE(IsNear(image.Size(), {50, 20}, 0.1f));
    EXPECT_EQ(bar.barText->GetText(), "1,250/5,000");

    bar.SetBarValue(-1, 10);
    EXPECT_EQ(image.Size().x, 0);
    // A fraction above 1 stops at the full width, which has to be known even though the image is
    // now 0 wide.
    bar.SetBarValue(3.f, "Full");
    EXPECT_EQ(image.Size().x, 200);
    EXPECT_EQ(bar.barText->GetText(), "Full");
}

TEST_F(PowerBarsTest, TheSecondImageShowsWithinTheBandAndAtItsEdges) {
    PowerBarColor& bar = Make<PowerBarColor>();
    bar.minFill = 0.2f;
    bar.maxFill = 0.7f;
    // Of 10, the values 2 and 7 fall exactly on minFill and maxFill, and both edges belong to the
    // band.
    for (const auto& [value, isInBand] : {std::pair{1, false}, {2, true}, {7, true}, {8, false}}) {
        bar.SetBarValue(value, 10);
        EXPECT_EQ(bar.bar2->Owner().IsActive(), isInBand) << value;
        EXPECT_NE(bar.bar->Owner().IsActive(), isInBand) << value;
    }
    // The last value, 8, lies outside the band, yet the hidden second image is still filled to
    // 0.8.
    Wait(0.4);
    EXPECT_FLOAT_EQ(bar.bar2->FillAmount(), 0.8f);
}

TEST_F(PowerBarsTest, TheCurvedBarStaysWithinItsRange) {
    PowerBarCurve& bar = Make<PowerBarCurve>();
    bar.minValue = 0.2f;
    bar.maxValue = 0.8f;
    // Half of the range lands midway between the limits: 0.2 + 0.5 * 0.6 = 0.5. The fractions -0.5
    // and 4.5 end at the limits themselves.
    for (const auto& [value, fill] : {std::pair{-1, 0.2f}, {1, 0.5f}, {9, 0.8f}}) {
        bar.SetBarValue(value, 2);
        EXPECT_FLOAT_EQ(bar.bar->FillAmount(), fill);
    }
}

}  // namespace
}  // namespace brevanta
