/*
 * Checks the underlined runs of a text, which are written in square brackets and open the link of
 * the same index when tapped. Each underline is a child object of the text, so the tests count,
 * measure and tap children. Pages are noted instead of opened.
 */
#include "ui/widgets/info_text.h"

#include "platform/link_opener.h"
#include "support/interface_test.h"

namespace brevanta {
namespace {

class InfoTextTest : public InterfaceTest {
protected:
    InfoTextTest() {
        // The namespace is spelled out because inside a fixture the plain name Run finds the
        // member of testing::Test.
        brevanta::Run::Provide(
            std::make_unique<LinkOpener>([this](const std::string& page) { Note(page)(); }));
        text.Owner().SetSize({1600, 100});
        text.links = {"https://a.example", "https://b.example"};
    }

    void Show(std::string_view words) {
        text.SetText(words);
        // The underlines need these frames to follow the new text before they are measured.
        Frames(2);
    }

    [[nodiscard]] Rect Line(int run) const { return ScreenRect(text.Owner().Child(run)); }
    // The index counts characters of the shown text, without tags and brackets.
    Vec2 Cursor(int character) { return LocalToScreen(text.Owner()).Point(text.Layout().cursors[character]); }

    InfoText& text = screen.AddChild("Info").Add<InfoText>();
};

TEST_F(InfoTextTest, UnderlinesEachRunAndOpensTheOneThatIsTapped) {
    text.Owner().SetPivot({0.2f, 1});
    Show("<b>Café</b> [terms] and, a long way further on, [privacy]");
    EXPECT_EQ(text.ShownText(), "Café terms and, a long way further on, privacy");
    ASSERT_EQ(text.Owner().ChildCount(), 2);
    // The run covers characters 5 to 10. The é counts as one character though it takes two bytes,
    // and the tags count for nothing.
    EXPECT_NEAR(Line(0).min.x, Cursor(5).x, 0.01f);
    EXPECT_NEAR(Line(0).max.x, Cursor(10).x, 0.01f);

    Tap(Line(1).Center());
    EXPECT_EQ(Heard(), "https://b.example");
    // A tap reaches a run up to 50 pixels away: 49 still opens it, 51 does not.
    Tap({Line(0).max.x + 49, Line(0).max.y});
    EXPECT_EQ(Heard(), "https://a.example");
    Tap({Line(0).max.x + 51, Line(0).max.y});
    EXPECT_EQ(Heard(), "");

    text.color = kBlack;
    Frames(2);
    EXPECT_EQ(text.Owner().Child(1).Require<Image>().color, kBlack);
    Show("No links");
    EXPECT_EQ(text.Owner().ChildCount(), 0);
}

TEST_F(InfoTextTest, OpensEveryNearRunThatHasAWebAddress) {
    Show("[a]]b[[c] [d");
    ASSERT_EQ(text.Owner().ChildCount(), 3);
    Tap(Line(1).Center());
    // All three runs are near the tap, but there are only two links, so the third run opens
    // nothing.
    EXPECT_EQ(Heard(), "https://a.example https://b.example");

    // An address that is not a web page is not handed to the opener.
    text.links = {"file:///etc/passwd"};
    Tap(Line(1).Center());
    EXPECT_EQ(Heard(), "");
}

TEST_F(InfoTextTest, AFixedUnderlineFollowsItsRangeAndIgnoresOneOutsideTheText) {
    Text& plain = screen.AddChild("Plain").Add<Text>("Hello world");
    Underline& underline = plain.Owner().Add<Underline>();
    underline.underlineStart = 6;
    // The end is exclusive: cursor 11 stands behind the last of the 11 characters.
    underline.underlineEnd = 11;
    Frames();
    const Rect line = ScreenRect(plain.Owner().Child(0));
    EXPECT_NEAR(line.Size().x, plain.Layout().cursors[11].x - plain.Layout().cursors[6].x, 0.01f);

    // Cursors 6 and 11 do not exist in a text of two characters, so the line stays as it was.
    plain.SetText("Hi");
    Frames();
    EXPECT_EQ(ScreenRect(plain.Owner().Child(0)), line);
}

}  // namespace
}  // namespace brevanta
