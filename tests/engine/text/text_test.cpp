/*
 * Checks how marked-up text is read into styled runs, and how text is laid out, shrunk, laid out
 * again and hidden on a test screen. The markup tests need no screen; the others put text into a
 * rect and mostly compare it with widths measured by `WidthOf` instead of fixed numbers.
 * `LayOutText` answers at once, whereas a change to a placed `Text` is counted after `Frames` has
 * run.
 */
#include "engine/text/text.h"

#include <functional>

#include "engine/text/markup.h"
#include "support/drawing_test.h"

namespace brevanta {
namespace {

using TextTest = DrawingTest;

constexpr Rect kWide{{0, 0}, {1000, 500}};

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return LayOutText(text, style, kWide).bounds.Size().x;
}

// Unknown tags and colours, sizes that are not positive numbers, unmatched closing tags and
// unfinished tags stay in the text as written. In the last case a stray byte, an overlong form, a
// surrogate and a cut-off sequence each become one replacement character.
TEST(MarkupTest, TakesOutTagsAndShowsAllElse) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><color=lime>b</color><color=\"#f00\">c</color><size=20>d</size>", "abcd"},
        {"<b>never closed", "never closed"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=mauve>a</color>", "<color=mauve>a</color>"},
        {"<size=-4>a<size=nan><size=9x></b><i><b", "<size=-4>a<size=nan><size=9x></b><i><b"},
        {"é€😀", "é€😀"},
        {"\x80z\xc0\xafz\xed\xa0\x80z\xe2\x82", "\ufffdz\ufffdz\ufffdz\ufffd"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PlainText(ReadStyledText(text, true)), shown);
    EXPECT_EQ(PlainText(ReadStyledText("<b>a</b>", false)), "<b>a</b>");
}

TEST(MarkupTest, TagsNest) {
    const auto text =
        ReadStyledText("<color=red>a<color='blue'><size=50><b>b</b></size></color>c</color>d", true);
    // The runs are a, b, c and d. Closing a tag brings back the style around it, so c is red
    // again; a size of 0 or an empty colour means that no tag has set one.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color::Parse("blue"));
    EXPECT_TRUE(text[1].isBold && text[1].size == 50);
    EXPECT_EQ(text[2].color, Color::Parse("red"));
    EXPECT_TRUE(!text[2].isBold && text[2].size == 0);
    EXPECT_FALSE(text[3].color);
}

TEST_F(TextTest, KernsAndStandsInForMissingCharacters) {
    // The pair must be narrower than its two letters apart by more than half a unit, so a rounding
    // error cannot pass for kerning.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_EQ(WidthOf("漢"), WidthOf("?"));
}

TEST_F(TextTest, WrapsAtSpacesAndSplitsOnlyWordsThatAreTooLong) {
    const TextStyle style{.alignment = {1, 1}, .wrap = true};
    const float width = WidthOf("one two");
    const Rect rect{{0, 0}, {width, 500}};

    // Fourteen characters give fifteen cursors, one before each and one after the last. The lines
    // are `one two`, `one`, an empty one and `x`. Cursor 8 stands before the second `one`, at the
    // top of the second line, and the text is aligned right.
    const TextLayout layout = LayOutText("one two one\n\nx", style, rect);
    ASSERT_EQ(layout.lines.size(), 4u);
    ASSERT_EQ(layout.cursors.size(), 15u);
    EXPECT_TRUE(IsNear(layout.cursors[0], {0, 500})) << "the space at the break takes no room";
    EXPECT_TRUE(IsNear(layout.cursors[8], {width - WidthOf("one"), 500 - layout.lines[0].height}));
    EXPECT_TRUE(IsNear(layout.cursors.back(), {width, layout.lines[3].top}));

    EXPECT_EQ(LayOutText("onetwoonetwo", style, rect).lines.size(), 2u);
    // A rect narrower than a letter still gets one letter a line, and an empty text still has one
    // cursor.
    EXPECT_EQ(LayOutText("abc", style, {{0, 0}, {1, 1}}).lines.size(), 3u);
    EXPECT_EQ(LayOutText("", style, rect).cursors.size(), 1u);
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    const TextStyle style{.size = 60, .wrap = true, .minSize = 20};
    const auto sizeIn = [&](Vec2 room) { return LayOutText("Workshop", style, {{0, 0}, room}).size; };
    EXPECT_FLOAT_EQ(sizeIn({1000, 100}), 60);
    // Room for size 41.5 gives 41, so the size goes down to a whole number. The height would hold
    // the word split over several lines, yet it shrinks instead.
    EXPECT_FLOAT_EQ(sizeIn({WidthOf("Workshop", {.size = 41.5f}), 1000}), 41);
    EXPECT_FLOAT_EQ(sizeIn({1000, 37}), 30);
    // Nothing fits here, so the size stops at `minSize`.
    EXPECT_FLOAT_EQ(sizeIn({5, 5}), 20);
}

TEST_F(TextTest, IsLaidOutOnceInTheFrameOfEachChange) {
    struct Counted : Text {
        void OnLaidOut(const TextLayout&) override { ++layouts; }
        int layouts = 0;
    };
    Counted& text = Place(screen, kWide).Add<Counted>();
    const auto layoutsAfter = [&](const std::function<void()>& change) {
        text.layouts = 0;
        change();
        Frames();
        return text.layouts;
    };
    EXPECT_EQ(layoutsAfter([&] { text.SetText("a"); }), 1);
    EXPECT_EQ(layoutsAfter([&] { text.SetText("a"); }), 0);
    // Scaling the object leaves its layout valid, unlike resizing it as done below.
    EXPECT_EQ(layoutsAfter([&] { text.Owner().SetScale(2); }), 0);
    EXPECT_EQ(layoutsAfter([&] { text.style.size = 50; }), 1);
    EXPECT_EQ(layoutsAfter([&] { text.Owner().SetSize({10, 10}); }), 1);

    Counted& copy = text.Owner().Clone(&screen).Require<Counted>();
    // Cleared so that the count covers just the clone's next frame.
    copy.layouts = 0;
    Frames();
    EXPECT_EQ(copy.layouts, 1);
}

TEST_F(TextTest, KnowsWhetherThePlayerCanSeeIt) {
    const std::pair<const char*, void (*)(Text&, Object&)> ways[] = {
        {"blank", [](Text& text, Object&) { text.SetText(" <b></b>"); }},
        {"clear", [](Text& text, Object&) { text.color.a = 0; }},
        {"inactive", [](Text&, Object& panel) { panel.SetActive(false); }},
        {"faded", [](Text&, Object& panel) { panel.Add<Group>().alpha = 0; }},
        {"flat",
         [](Text&, Object& panel) {
             panel.SetScale({1, 0});
         }},
        {"off the screen",
         [](Text&, Object& panel) {
             panel.SetPosition({-500, 0});
         }},
        {"switched off", [](Text&, Object& panel) { panel.Add<Canvas>().SetEnabled(false); }},
        {"clipped",
         [](Text& text, Object&) {
             text.Owner().SetLocalPosition({0, 300});
         }},
    };
    for (const auto& [way, hide] : ways) {
        Object& panel = Place(screen, {{100, 100}, {500, 300}}).Add<Clip>().Owner();
        Text& text = panel.AddChild("Label").Add<Text>("Hello");
        ASSERT_TRUE(text.VisibleRect());
        EXPECT_TRUE(IsNear(text.VisibleRect()->Center(), {300, 200}));
        hide(text, panel);
        EXPECT_FALSE(text.VisibleRect()) << way;
        // The panels of earlier rounds are still on the screen, so zero calls also shows that none
        // of them is drawn.
        EXPECT_EQ(DrawCalls(), 0) << way;
    }
}

}  // namespace
}  // namespace brevanta
