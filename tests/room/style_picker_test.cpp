/*
 * Plays the style picker of room items by tapping its billboard, then checks the item, the
 * player's gold and the shared Billboards. OpenPickerOf puts up an item with three styles and
 * opens its picker, and Choose and Click tap inside it. Tap positions come from the objects'
 * current screen rectangles, so each opening is followed by a Wait before the first tap.
 */
#include "scenes/room/style_picker.h"

#include "engine/gfx/canvas.h"
#include "room/items_fixture.h"
#include "room/picker/billboard_visible.h"

namespace brevanta {
namespace {

class StylePickerTest : public ItemsFixture {
protected:
    StylePickerTest() {
        Object& highlight = Object::Create("Highlight").Add<SpriteRenderer>().Owner();
        highlight.SetActive(false);
        AddRegistry().currentSelectHighlight = highlight;
        Player().houseValue.level = 3;
    }

    /// The second style costs 500, and the third opens at level 5.
    template <class Kind>
    Kind& OpenPickerOf() {
        auto& item = AddItem<Kind>({0, 2});
        // The player is at level 3, so the second style is just open and the third, at 5, is not.
        item.itemLevelSprites = {
            {Square(), nullptr, 0, 1}, {Square(), nullptr, 500, 3}, {Square(), nullptr, 0, 5}};
        item.isAvailable = true;
        item.SetLevel(1);
        AddStylePicker(item).Owner().SetActive(true);
        Wait(0.5);
        return item;
    }

    void Click(const Item& item, const std::string& path) {
        Tap(ScreenRect(*item.Owner().Find("Billboard/" + path)).Center());
    }
    // Entries count from 0 but styles from 1: Choose(item, 1) previews Style(2).
    void Choose(const Item& item, int entry) {
        Click(item, "Scroll/Viewport/Content/Theme" + std::to_string(entry));
    }
    static bool IsShown(const Item& item) { return item.Owner().Find("Billboard")->IsActive(); }
};

TEST_F(StylePickerTest, AStyleIsPreviewedAndThenBoughtOnceWhenTheCoinsAreThere) {
    auto& item = OpenPickerOf<DecorItem>();
    Choose(item, 2);
    EXPECT_EQ(item.nTempLevel, 1) << "the third is locked";
    Choose(item, 1);
    EXPECT_EQ(item.GetSpriteRenderer().sprite, item.Style(2)->sprite);

    // 400 is less than the price of 500, so Confirm must change nothing and leave the picker open.
    Player().gold.value = 400;
    Click(item, "Confirm");
    EXPECT_EQ(item.itemLevel, 1);
    EXPECT_TRUE(Current<Billboards>().IsBillboardShowing());

    Player().gold.value = 1100;
    Click(item, "Confirm");
    // This second Confirm comes while the purchase is already made. Gold must end at 1100 - 500 =
    // 600; paying twice would leave 100.
    item.Owner().Find("Billboard")->Require<BillboardVisible>().Confirm();
    Wait(0.5);
    EXPECT_EQ(Player().gold.value, 600);
    EXPECT_EQ(item.itemLevel, 2);
    EXPECT_EQ(item.Style(2)->price, 0);
    EXPECT_FALSE(IsShown(item));
}

TEST_F(StylePickerTest, OpeningAnotherDropsThePreviewOfTheFirst) {
    auto& first = OpenPickerOf<DecorItem>();
    Choose(first, 1);
    auto& second = OpenPickerOf<DecorItem>();
    EXPECT_EQ(first.GetSpriteRenderer().sprite, first.Style(1)->sprite);
    EXPECT_FALSE(IsShown(first));
    EXPECT_FALSE(first.Owner().Find("Highlight")->IsActive());
    EXPECT_EQ(Current<Billboards>().BillboardItem, &second);
}

TEST_F(StylePickerTest, PiecesAndFlowersAreRestyledForNothingAndCanBeStored) {
    // Without any gold, the style priced at 500 must still be applied.
    Player().gold.value = 0;
    auto& piece = OpenPickerOf<PieceItem>();
    Choose(piece, 1);
    Click(piece, "Confirm");
    EXPECT_EQ(piece.itemLevel, 2);
    Wait(0.5);

    piece.Owner().Find("Billboard")->SetActive(true);
    Wait(0.5);
    Click(piece, "SendToStorage");
    Wait(0.5);
    EXPECT_TRUE(piece.isStored && !piece.Owner().IsActive() && !IsShown(piece));
    EXPECT_TRUE(IsNear(piece.Owner().Scale(), {1, 1}));

    // A Handle and not a reference, because storing a flower destroys it and the handle can then
    // be tested.
    const Handle<FlowerItem> flower = OpenPickerOf<FlowerItem>();
    Click(*flower, "SendToStorage");
    Wait(0.5);
    EXPECT_FALSE(flower);
}

}  // namespace
}  // namespace brevanta
