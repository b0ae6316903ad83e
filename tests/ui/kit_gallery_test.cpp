/*
 * Builds one crowded screen out of the kit's widgets, checks that no text is wider than its box,
 * and saves pictures of it and of the loading cover. The top bar hangs on the corners of the
 * screen, while cards and controls fill the popup's panel from top to bottom. The whole is made
 * within one Build() and given a second to settle before it is measured.
 */
#include <fstream>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/renderer.h"
#include "scenes/overlay.h"
#include "support/hub_test.h"
#include "ui/kit/kit.h"
#include "ui/overlay/popup_manager.h"
#include "ui/widgets/info_text.h"

namespace brevanta {
namespace {

using namespace kit;

// Boxes are given as position, size and anchor. The offsets count from the anchored corner, so y
// is negative downwards, and x is negative at the right edge.
void AddTopBar(Object& screen) {
    AmountPill(screen, "gold", "coin", {{480, -56}, {270, 64}, kTopLeft}).SetText("999.9aa");
    AmountPill(screen, "gems", "gem", {{810, -56}, {270, 64}, kTopLeft}).SetText("120");
    float y = -190;
    for (const auto& [icon, tint] : {std::pair{"shop", Tint::Orange},
                                     {"map", Tint::Green},
                                     {"booster", Tint::Purple},
                                     {"upgrades", Tint::Blue},
                                     {"award", Tint::Pink}}) {
        IconButton(screen, icon, icon, tint, {{-74, y}, {112, 112}, kTopRight});
        // A button of 112 and a gap of 20 make the step.
        y -= 132;
    }
    // Each button is named after its icon, which is how the shop is found again.
    Badge(*screen.Find("shop"), "Badge");
}

void AddCards(Object& panel) {
    Object& tabs = Row(panel, "Tabs", {{0, 270}, {1000, 76}}, 14);
    // The row is still empty when the first tab's arguments are evaluated, so only that tab starts
    // switched on. The row places its children, which is why they give a size and no position.
    for (const char* name : {"Gems", "Coins", "Boosters"})
        Tab(tabs, name, name, {.size = {240, 76}}, tabs.ChildCount() == 0);

    const ScrollView& list =
        ScrollList(panel, "List", {{0, 60}, {1100, 320}}, ScrollView::Direction::Horizontal);
    // Six cards of 220 take 1320 pixels, more than the 1100 of the list, so the last ones are cut
    // off as in a real list.
    for (const char* icon : {"gem", "gems", "coins", "booster", "prestige", "house"}) {
        Object& card = Plate(*list.content, icon, "card", {.size = {220, 270}}).Owner();
        Picture(card, "Icon", IconPath(icon), {{0, 50}, {120, 120}});
        PriceButton(card, "Buy", "", "gem", Tint::Green, {{0, -74}, {180, 76}}).price.SetText("25");
    }
    Tick(list.content->Child(0), "Tick");
}

void AddControls(Object& panel) {
    Drive<PowerBar>(Bar(panel, "Bar", Tint::Blue, {{-290, -160}, {520, 40}}, BarText::With))
        .SetBarValue(3, 5);
    Field(panel, "Name", "Your name", {{290, -160}, {520, 72}});
    Object& buttons = Row(panel, "Buttons", {{0, -260}, {1100, 90}}, 24);
    TextButton(buttons, "Collect", "Collect", Tint::Green, {.size = {260, 90}});
    TextButton(buttons, "Later", "Later", Tint::Red, {.size = {260, 90}});
    // A button that is off shows the grey look whatever its tint.
    TextButton(buttons, "Locked", "Locked", Tint::Blue, {.size = {260, 90}}).SetInteractable(false);
    Box(panel, "Terms", {{0, -340}, {1100, 44}}).Add<InfoText>("See the [terms] for more.").color = kInk;
}

/// Pictures of what no single screen shows together. They are left in the temporary folder, to be looked
/// at after a change of style.
class KitGalleryTest : public HubTest {
protected:
    static void SavePicture(const std::string& name) {
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement. Binary mode keeps the bytes of the picture unchanged.
        std::ofstream(testing::TempDir() + "brevanta_" + name + ".png", std::ios::binary)
            << Current<Renderer>().Capture().ToPng();
    }
};

TEST_F(KitGalleryTest, EveryWidgetDrawsWithItsTextInsideItsBox) {
    Object& screen = Object::Create("Gallery");
    Build([&] {
        screen.Add<Canvas>();
        Picture(screen, "Background", "background1/background");
        const PopupParts popup = PopupFrame(screen, "Popup", "Widgets", {1240, 820});
        AddCards(popup.panel);
        AddControls(popup.panel);
        // The popup is made hidden, and what is inactive would be missing from the picture.
        popup.root.SetActive(true);
        AddTopBar(screen);
        AddOverlay();
    });
    Wait(1);
    for (Text* text : screen.GetAllInChildren<Text>()) {
        // One pixel is allowed for rounding, and the path names the text that is too wide.
        EXPECT_LE(text->Layout().bounds.Size().x, text->Owner().Size().x + 1) << text->Owner().Path();
    }
    SavePicture("kit_gallery");

    PopupManager::Instance()->ShowLoadingCover("Empty");
    // By now the cover is up, and it has not yet begun to clear the screen again.
    Wait(0.7);
    SavePicture("loading_cover");
}

}  // namespace
}  // namespace brevanta
