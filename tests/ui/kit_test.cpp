/*
 * Uses the kit's widgets as a player would, with presses, taps and drags on a bare screen, and
 * checks their look, their layout and what they let through. Notes bound to the buttons tell which
 * clicks arrived, and reading them with Heard() empties them for the next step. The last test puts
 * the whole kit into one popup and tries it there.
 */
#include "ui/kit/kit.h"

#include <cstdlib>
#include <fstream>

#include "engine/gfx/renderer.h"
#include "support/interface_test.h"
#include "ui/materials.h"

namespace brevanta {
namespace {

using kit::Tint;

class KitTest : public InterfaceTest {
protected:
    static constexpr Vec2 kMiddle = kScreenSize / 2.f;
};

TEST_F(KitTest, AButtonSinksWhilePressedGreysWhenOffAndIsNeverTooSmallToHit) {
    Button& button = kit::TextButton(screen, "ok", "OK", Tint::Green, {.size = {200, 50}});
    button.onClick.Bind(Note("click"));
    const Object& caption = button.Owner().Child(0);
    const Vec2 rest = caption.Position();

    // The button is 50 high and reaches only 25 from its middle, so this press at 30 hits the
    // larger area around it.
    Press(kMiddle + Vec2{0, 30});
    // The caption moves down with the pressed button, and has to be back at its place after the
    // release.
    EXPECT_LT(caption.Position().y, rest.y - 2);
    Release(kMiddle + Vec2{0, 30});
    EXPECT_TRUE(IsNear(caption.Position(), rest));
    EXPECT_EQ(Heard(), "click");

    button.SetInteractable(false);
    Tap(kMiddle);
    // The earlier click was taken by the last Heard(), so an empty text means that this tap did
    // nothing.
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(button.Owner().Require<Image>().sprite->name, "button_grey");

    // A clone has a look of its own.
    Object& clone = button.Owner().Clone(&screen);
    // The clone is made while the button is grey. It must still know its green sprite, and
    // switching it on must not touch the button it was cloned from.
    clone.Require<Button>().SetInteractable(true);
    EXPECT_EQ(clone.Require<Image>().sprite->name, "button_green");
    EXPECT_EQ(button.Owner().Require<Image>().sprite->name, "button_grey");
}

TEST_F(KitTest, APriceThatCostsNothingStandsAloneInTheMiddleOfItsButton) {
    const kit::PriceButtonParts buy =
        kit::PriceButton(screen, "Buy", "Upgrade", "coin", Tint::Grey, {.size = {300, 120}});
    Object& icon = *buy.button.Owner().Find("Icon");
    // The place beside the icon is remembered here, to be compared after the icon has gone and
    // returned.
    const Vec2 priced = buy.price.Owner().Position();

    buy.price.SetText("MAX");
    // The second call must change nothing. If each call shifted the price, it would land beside
    // the middle, and would not find its way back later.
    for (int twice = 0; twice < 2; ++twice) kit::ShowPriceIcon(buy.price, false);
    // The row of icon and price is laid out anew as frames pass, so positions are only read after
    // a while.
    Wait(0.1f);
    EXPECT_FALSE(icon.IsActive());
    EXPECT_NEAR(buy.price.Owner().Position().x, buy.button.Owner().Position().x, 0.5f);

    buy.price.SetText("1.5K");
    for (int twice = 0; twice < 2; ++twice) kit::ShowPriceIcon(buy.price, true);
    Wait(0.1f);
    EXPECT_TRUE(icon.IsActive());
    EXPECT_TRUE(IsNear(buy.price.Owner().Position(), priced));
    // The right edge of the icon must lie left of the text's left edge. Both are reckoned from the
    // middles, with half the width of the icon and half that of the words as drawn, not of their
    // box.
    EXPECT_LT(icon.Position().x + icon.Size().x / 2,
              buy.price.Owner().Position().x - buy.price.Layout().bounds.Size().x / 2);
}

TEST_F(KitTest, APopupBlocksWhatLiesUnderItAndComesBackAtFullSize) {
    // At 800 left of the middle this button lies outside the panel, which reaches only 400 to
    // either side. What stops the tap is therefore the popup's root and not its panel.
    kit::TextButton(screen, "under", "Under", Tint::Blue, {{-800, 0}, {200, 100}})
        .onClick.Bind(Note("under"));
    const kit::PopupParts popup = kit::PopupFrame(screen, "popup", "Title", {800, 600});
    // The close button does what is bound to it, here hiding the root, which takes the blocking
    // away with it.
    popup.close.onClick.Bind(popup.root, &Object::SetActive, false);

    popup.root.SetActive(true);
    Tap(kMiddle - Vec2{800, 0});
    EXPECT_EQ(Heard(), "");
    // Hiding the popup in the middle of its opening must not leave the panel at a partial scale
    // when it is shown again.
    popup.root.SetActive(false);
    popup.root.SetActive(true);
    Wait(1);
    EXPECT_TRUE(IsNear(popup.panel.Scale(), {1, 1}));

    // If the popup did not close, the second tap would be blocked and nothing would be heard.
    Tap(popup.close.Owner().Position());
    Tap(kMiddle - Vec2{800, 0});
    EXPECT_EQ(Heard(), "under");
}

/// Every widget once. With KIT_PICTURE set to a file name, the test leaves a picture of them there.
TEST_F(KitTest, InAGalleryOfTheWholeKitTabsAndListsWorkAndNoTextLeavesItsBox) {
    using namespace kit;
    Picture(screen, "Map", "background1/background");
    const PopupParts popup = PopupFrame(screen, "Gallery", "The widget kit", {1720, 920});
    popup.root.SetActive(true);
    Object& panel = popup.panel;

    Object& buttons = Row(panel, "Buttons", {{0, 310}, {1600, 110}}, 18);
    for (const Tint tint : {Tint::Green, Tint::Blue, Tint::Orange, Tint::Red}) {
        TextButton(buttons, NameOf(tint), "Button", tint, {.size = {220, 96}})
            .SetInteractable(tint != Tint::Red);
    }
    Badge(IconButton(buttons, "Shop", "shop", Tint::Pink, {.size = {112, 112}}, "Shop").Owner(), "Notice");
    IconButton(buttons, "Boosts", "booster", Tint::Purple, {.size = {112, 112}}, "Boosts");
    PriceButton(buttons, "Buy", "Upgrade", "coin", Tint::Green, {.size = {300, 120}})
        .price.SetText("999.9aa");

    Object& amounts = Row(panel, "Amounts", {{0, 170}, {1600, 80}}, 44);
    AmountPill(amounts, "Coins", "coin", {.size = {270, 64}}).SetText("999.9aa");
    Amount(amounts, "Gems", "gem", {.size = {200, 56}}).SetText("1250");
    // The bar stands at 3 of 5, with its text.
    Drive<PowerBar2>(Bar(amounts, "Bar", Tint::Blue, {.size = {300, 40}}, BarText::With)).SetBarValue(3, 5);
    Field(amounts, "Code", "Your code", {.size = {320, 72}});
    Avatar(amounts, "Face", "customers/customer_8", {.size = {100, 100}});
    Label(Bubble(amounts, "Bubble", {.size = {160, 72}}).Owner(), "Text", "Hello!", {.size = {130, 50}});

    Object& tabs = Row(panel, "Tabs", {{-420, 40}, {760, 80}}, 12);
    Toggle& first = Tab(tabs, "First", "Materials", {.size = {240, 80}}, true);
    Toggle& second = Tab(tabs, "Second", "Boosters", {.size = {240, 80}});
    Paragraph(panel, "Words", "A paragraph wraps, and can be <color=#2f8f2f>coloured</color>.",
              {{380, 40}, {520, 90}});

    ScrollView& list = ScrollList(panel, "List", {{0, -210}, {1600, 360}}, ScrollView::Direction::Horizontal);
    // Materials 3 and 6 get the good card and a tick. Eight cards of 240 are wider than the list's
    // 1600, which leaves something to scroll.
    for (int material = 1; material <= 8; ++material) {
        Object& card =
            Plate(*list.content, "Card", material % 3 ? "card" : "card_good", {.size = {240, 290}}).Owner();
        Picture(card, "Icon", MaterialIcon(material), {{0, 30}, {130, 130}});
        Label(card, "Name", std::string(MaterialName(material)), {{0, -90}, {200, 50}});
        if (material % 3 == 0) Tick(card, "Tick");
    }
    // The popup has to finish opening first, since the taps and the drag below aim at places on
    // the screen.
    Wait(1);

    Tap(second.Owner().Position());
    // Switching on one tab of a row switches off the other.
    EXPECT_TRUE(second.IsOn() && !first.IsOn());
    // Dragging to the left pulls later cards into view, which raises the normalized position.
    Drag({1400, 300}, {1200, 300});
    EXPECT_GT(list.NormalizedPosition(), 0.2f);
    for (Text* text : screen.GetAllInChildren<Text>()) {
        EXPECT_LE(text->Layout().bounds.Size().x, text->Owner().Size().x + 1) << text->Owner().Path();
    }
    // Without the variable getenv gives null, and no picture is written.
    if (const char* file = std::getenv("KIT_PICTURE"))
        std::ofstream(file) << Current<Renderer>().Capture().ToPng();
}

}  // namespace
}  // namespace brevanta
