/*
 * Hangs a hidden style picker on an item: a scrolling list, one hidden entry to serve as the
 * template, and the buttons around the list. The entry and the buttons are tied to the
 * BillboardVisible component on the picker's root, which has to exist before either is connected.
 * The root is a child of the item on a world canvas, so it moves with the item.
 */
#include "scenes/room/style_picker.h"

#include "engine/gfx/canvas.h"
#include "room/picker/billboard_visible.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr int kSortOrder = 10;
constexpr Vec2 kListSize{720, 220};
constexpr Vec2 kButtonSize{100, 100};

StyleEntry& AddEntryTemplate(Object& picker) {
    Image& card = Plate(picker, "itemPref", "card", {{0, 0}, {160, 164}});
    Object& root = card.Owner();
    auto& entry = Hidden(root).Add<StyleEntry>();
    entry.button = Pressable(card);
    entry.picture = Picture(root, "Picture", "", {{0, 18}});
    entry.priceBack = Plate(root, "Image", "pill", {{0, -56}, {140, 40}}).Owner();
    Picture(*entry.priceBack, "Coin", IconPath("coin"), {{-52, 0}, {36, 36}});
    // The price is a sibling of the pill, not its child, so hiding priceBack takes the coin along
    // but leaves this text.
    entry.price = Caption(root, "Price", "", {{14, -56}, {92, 36}}, {26});
    entry.lockText = Caption(root, "LockText", "", {{0, 18}, {140, 90}});
    return entry;
}

void AddButtons(BillboardVisible& picker) {
    const auto add = [&picker](const char* name, const char* icon, Tint tint, Vec2 at, auto operation) {
        IconButton(picker.Owner(), name, icon, tint, {at, kButtonSize}).onClick.Bind(picker, operation);
    };
    // The list reaches 360 to either side. A button of width 100 centred at 420 begins at 370,
    // which leaves a gap of 10. The wider buttons below are centred at 440 and -460 so that their
    // inner edges fall on the same line.
    add("Confirm", "tick", Tint::Green, {420, -54}, &BillboardVisible::Confirm);
    add("SendToStorage", "storage", Tint::Orange, {-420, -54}, &BillboardVisible::SendToStorage);
    TextButton(picker.Owner(), "Close", "Close", Tint::Red, {{440, 54}, {140, 100}})
        .onClick.Bind(picker, &BillboardVisible::Close);
    TextButton(picker.Owner(), "GoBottomLayer", "To back", Tint::Blue, {{-460, 54}, {180, 100}})
        .onClick.Bind(picker, &BillboardVisible::GoBottomLayer);
}

}  // namespace

BillboardVisible& AddStylePicker(Item& item) {
    Object& root = Hidden(item.Owner().AddChild("Billboard"));
    root.Add<Canvas>(Canvas::Mode::World, kSortOrder);
    ScrollList(root, "Scroll", {{0, 0}, kListSize}, ScrollView::Direction::Horizontal);
    auto& picker = root.Add<BillboardVisible>();
    picker.itemPref = AddEntryTemplate(root);
    AddButtons(picker);
    return picker;
}

}  // namespace brevanta
