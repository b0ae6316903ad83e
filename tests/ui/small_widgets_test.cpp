/*
 * Runs small interface and drawing components through the states a player can bring about: shown,
 * hidden, shown again, tapped or given bad input. The interface tests build objects under a
 * screen, let time or frames pass, and read back activity, text, colour and size. The last test
 * renders a scene and samples single pixels instead. Time matters throughout, as several
 * components act only after a frame or a delay.
 */
#include "engine/gfx/bitmap.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "support/drawing_test.h"
#include "support/interface_test.h"
#include "ui/widgets/button_companions.h"
#include "ui/widgets/mesh_vertices.h"
#include "ui/widgets/process_bar_custom.h"
#include "ui/widgets/sprite_outliner.h"
#include "ui/widgets/switches.h"
#include "ui/widgets/text_effects.h"

namespace brevanta {
namespace {

using SmallWidgetsTest = InterfaceTest;
using DrawnWidgetsTest = DrawingTest;

TEST_F(SmallWidgetsTest, AButtonWaitsEachTimeItIsShownAndItsChildrenTellSo) {
    Object& object = Panel(screen, "Button", {500, 500});
    object.Add<Button>().onClick.Bind(Note("click"));
    Object& ready = object.AddChild("Ready");
    Object& waiting = object.AddChild("Waiting");
    Image& icon = object.AddChild("Icon").Add<Image>();
    icon.Owner().Add<ButtonInteractableImage>().disableColor = kBlack;
    ButtonEnableChild& children = object.Add<ButtonEnableChild>();
    children.childs = {ready};
    children.inverseChilds = {waiting};
    object.Add<ButtonInteractableAfter>();

    // The button has existed for 1.6 seconds at the tap, but was shown again only 0.8 seconds
    // before it. Since the tap is not heard, hiding and showing must start the delay anew; 1.1
    // seconds after the showing it is over.
    Wait(0.8);
    object.SetActive(false);
    object.SetActive(true);
    Wait(0.8);
    Tap({500, 500});
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(waiting.IsActive() && !ready.IsActive());
    EXPECT_EQ(icon.color, kBlack);

    Wait(0.3);
    Tap({500, 500});
    EXPECT_EQ(Heard(), "click");
    EXPECT_TRUE(ready.IsActive() && !waiting.IsActive());
    EXPECT_EQ(icon.color, kWhite);
}

TEST_F(SmallWidgetsTest, APictureNumberShrinksToItsDigitsAndRefusesWhatItCannotDraw) {
    SpriteNumberText& number = screen.AddChild("Number").Add<SpriteNumberText>();
    for (SpriteRef& digit : number.numberSprites) digit = MakeSprite(Bitmap(30, 60));
    // Four digits of 30 texels each make the width of 120 expected below.
    number.text = "1234";
    Frames();
    EXPECT_EQ(number.Owner().Size().x, 120);

    // The valid "5" comes first, and each refused text after it must be replaced by that last good
    // one. The refusals cover a sign, a leading space, trailing letters, nothing at all and
    // 2147483648, one more than a 32-bit int holds.
    for (const char* text : {"5", "five", "-1", " 2", "3x", "", "2147483648"}) {
        number.text = text;
        Frames();
        EXPECT_EQ(number.text, "5");
        // Stops the test on failure, because the next check reads the first child.
        ASSERT_EQ(number.Owner().ChildCount(), 1);
        EXPECT_EQ(number.Owner().Child(0).Require<Image>().sprite, number.numberSprites[5]);
    }
}

TEST_F(SmallWidgetsTest, APanelHidesItselfOnceBuiltAndItsButtonOpensItEvenUnderAHiddenParent) {
    Object& parent = Panel(screen, "Parent", {500, 500});
    Object& panel = parent.AddChild("Panel");
    panel.Add<StartDeactive>();
    SimpleContact& contact = panel.Add<SimpleContact>();
    // The panel is still active when it is built and hides itself only as frames run.
    Frames();
    EXPECT_FALSE(panel.IsActive());

    contact.Contact();
    EXPECT_TRUE(panel.IsActive());
    contact.Contact();
    EXPECT_FALSE(panel.IsActive());

    // Open, but out of sight: the button opens it rather than closing it.
    contact.Contact();
    // IsActive gives the panel's own switch, which stays on under the hidden parent. Merely
    // flipping that switch would turn the panel off here.
    parent.SetActive(false);
    contact.Contact();
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(SmallWidgetsTest, ATextIsTypedOutByWholeCharactersEachTimeItIsShown) {
    // In UTF-8 an accented letter takes two bytes, so a cut after a number of bytes could split
    // one. Counted in characters, four are out after 0.9 seconds and all ten after 2.1.
    Text& text = screen.AddChild("Text").Add<Text>("Café crème");
    text.Owner().Add<RunningText>();
    // The second pass expects the same timing, so being shown again must restart the typing from
    // the beginning.
    for (int showing = 0; showing < 2; ++showing) {
        Wait(0.9);
        EXPECT_EQ(text.GetText(), "Café");
        Wait(1.2);
        EXPECT_EQ(text.GetText(), "Café crème");
        text.Owner().SetActive(false);
        text.Owner().SetActive(true);
    }
}

TEST_F(SmallWidgetsTest, ASteppingBarReachesEveryTargetAndNeverLeavesItsTrough) {
    Handle<ProcessBarCustom> bar;
    Build([&] {
        bar = screen.AddChild("Bar").Add<ProcessBarCustom>();
        // The bar's references are set within Build, next to the trough whose width of 100 is the
        // full width of the mask.
        bar->barProcess = bar->Owner();
        Panel(bar->Owner(), "Trough", {0, 0}, {100, 10});
        bar->_mask = bar->Owner().AddChild("Mask");
    });
    const auto widthAt = [&](float target) {
        bar->SetCurrentProcess(target);
        Wait(1.5);
        EXPECT_TRUE(bar->isFill);
        return bar->_mask->Size().x;
    };
    // The bar moves in steps and need not end on the exact half: it comes to rest at 52 rather
    // than 50. The target 1.5 lies past the trough and leaves the width as it was, but the bar
    // still reports that it is done.
    EXPECT_EQ(widthAt(0.5f), 52);
    EXPECT_EQ(widthAt(1.5f), 52);
    EXPECT_EQ(widthAt(1), 100);
    // Going down at another speed must end at exactly 0, with no step carrying the width below it.
    bar->_state = ProcessbarState::Decrease;
    bar->SetSpeed(3);
    EXPECT_EQ(widthAt(0), 0);
}

TEST_F(DrawnWidgetsTest, AnOutlineSurroundsItsSpriteAndAQuadIsAsLargeAsItsTexture) {
    SpriteRenderer& outlined = AddSprite(Square(kRed), {0, 0});
    outlined.material = OutlineMaterial(kGreen, 1.2f);
    outlined.Owner().Add<SpriteOutliner>();

    MeshRenderer& quad = Object::Create("Quad").Add<MeshRenderer>();
    quad.Owner().SetPosition({3, 0});
    quad.material = std::make_shared<Material>();
    quad.material->SetTexture(Material::kMainTexture, Square(kBlue));
    quad.Owner().Add<MeshVertices>();

    camera.background = kBlack;
    Frames();
    const Bitmap picture = Current<Renderer>().Capture();
    // Offsets are in pixels from the middle of the picture. The red sprite reaches 50 and its
    // outline 1.2 times as far, to 60, so 57 is green and 63 is background. The quad stands at 3
    // units, which is 300 pixels, and spans 250 to 350; the samples lie 3 pixels to either side of
    // its edges.
    for (const auto& [x, color] : {std::pair{45, kRed},
                                   {57, kGreen},
                                   {-57, kGreen},
                                   {63, kBlack},
                                   {247, kBlack},
                                   {253, kBlue},
                                   {347, kBlue},
                                   {353, kBlack}}) {
        EXPECT_EQ(picture.At(960 + x, 540), color) << x;
    }
}

}  // namespace
}  // namespace brevanta
