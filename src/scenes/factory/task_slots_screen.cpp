/*
 * Builds the order panel's row of task cards, the waiting slot, the packing display and the popup
 * that lists a task's materials. Their handles go to TaskSlot, PickupQueue, RandOrderCrafting and
 * MaterialPopup, which work with them from then on. A press on a card calls MaterialPopup::OnSlot
 * with the card's index, and the popup's buttons lead on to crafting through DeliveryView or
 * selling through PickupView. The panel's queue, pickup and delivery must be set before
 * AddTaskSlots runs.
 */
#include "scenes/factory/task_slots_screen.h"

#include <fmt/core.h>

#include "orders/delivery_view.h"
#include "orders/material_popup.h"
#include "orders/order_panel.h"
#include "orders/pickup_queue.h"
#include "orders/pickup_view.h"
#include "orders/rand_order_crafting.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Place kPicture{{0, 20}, {140, 108}};
// The material icons and the timer of a card share this strip, so showing both at once would
// overlap them.
constexpr Place kFoot{{0, -59}, {156, 46}};
constexpr float kPopupWidth = 400;
// 352 wide. The column's padding of 22 on each side leaves 356 of the 400, so a line fits with 4
// to spare.
constexpr float kPopupLineWidth = kPopupWidth - 48;

void AddNeeds(Object& card, TaskSlot& slot) {
    Object& materials = Layer(card, "Materials");
    slot.materials = materials;
    slot.grid = Row(materials, "Grid", kFoot, 2);
    for (int number = 1; Handle<Image> & icon : slot.materialIcons) {
        icon = Picture(*slot.grid, fmt::format("Material{}", number++), "", {.size = {48, 48}});
    }
    slot.timer = Label(materials, "Timer", "", kFoot);

    // Not a tick, which is for a piece that is done.
    Object& ready = Plate(materials, "Highlight", "button_green", {{-30, -6}, {48, 50}, kRight}).Owner();
    Picture(ready, "Icon", "orders/hammer", {{0, kAboveLip}, {40, 40}});
    slot.readyMark = Bob(PopIn(ready, 0), {0, 4});
}

// Cards are 174 wide and 184 apart, which leaves gaps of 10; index 2, for example, is placed at x
// -78. The card gets its Button here, which AddTaskSlots requires later.
TaskSlot& AddSlot(Object& row, int index) {
    Image& face = Hidden(Plate(row, fmt::format("Task{}", index + 1), "card", SlotPlace(index)));
    Pressable(face);
    Object& card = face.Owner();
    TaskSlot& slot = card.Add<TaskSlot>();
    // First child of the card, so the pictures and labels added after it are drawn over it.
    slot.highlight = Plate(card, "Highlight", "card_good", {.size = card.Size()}).Owner();
    slot.image = Picture(card, "Image", "", kPicture);
    slot.imageBig = Picture(card, "ImageBig", "", {kPicture.at, kPicture.size * 1.14f});
    AddNeeds(card, slot);

    slot.finishCheck1 =
        Label(card, "FinishCheck1", "Done", {{22, -59}, {96, 44}}, {32, kCenter, kGoodInk}).Owner();
    slot.finishCheck2 =
        PopIn(Picture(card, "FinishCheck2", "orders/stamp", {{-48, -57}, {54, 54}}).Owner(), 0);
    slot.fxClaim = Effect(card, "FX_Claim", Twinkle(kPicture.size), kPicture.at).Owner();

    Object& tag = Plate(card, "Reward", "pill", {{4, 6}, {152, 40}, kTop}).Owner();
    Picture(tag, "Icon", "kit/icon/coin", {{10, 0}, {42, 42}, kLeft});
    slot.coinText = Label(tag, "Text", "", {{12, 1}, {110, 36}}, {26});
    return slot;
}

// Takes the place of card 0 and starts hidden; the two would overlap if shown together.
void AddWaitingSlot(Object& row, PickupQueue& queue) {
    Object& slot = Hidden(Plate(row, "WaitingSlot", "inset", SlotPlace(0))).Owner();
    queue.waitingSlot = slot;
    queue.orderWaitingTimerText = Label(slot, "Text", "", kFoot, {36});
    Label(slot, "Word", "Next order", {{0, 68}, {156, 32}}, {25, kCenter, kSoftInk});
    Bob(Picture(slot, "Icon", "orders/hourglass", {{0, 4}, {82, 82}}).Owner(), {0, 5});
}

// Also lies at the place of card 0, but in the view itself, so it does not depend on the row of
// cards being shown.
Object& AddPackingDisplay(Object& view) {
    Object& display = Hidden(Box(view, "randOrderCraft", SlotPlace(0)));
    RandOrderCrafting& crafting = display.Add<RandOrderCrafting>();
    Sunburst(display, {.size = {210, 210}});
    Object& openBox = Picture(display, "Box", "orders/box_open", {{0, -14}, {164, 164}}).Owner();
    // The closed box has the size of the open one and is its child, so once popped in it covers
    // it.
    crafting.packBox = PopIn(Picture(openBox, "packBox", "orders/box", {.size = openBox.Size()}).Owner());
    crafting.imageBig = Picture(display, "ImageBig", "", {{0, 14}, kPicture.size * 1.1f});

    Object& tools = Layer(display, "start");
    crafting.start = tools;
    Bob(Picture(tools, "Saw", "orders/saw", {{-48, -44}, {84, 84}}).Owner(), {18, 18}, 0.14f);
    Bob(Picture(tools, "Hammer", "orders/hammer", {{44, 30}, {84, 84}}).Owner(), {0, 26}, 0.11f);
    Effect(tools, "Dust", WhenShown(Dust(90)));

    crafting.finish = Hidden(Picture(display, "finish", "orders/stamp", {{36, -30}, {78, 78}})).Owner();
    // A child of the stamp, so it can be seen only while both it and the stamp are active.
    crafting.finishFx = Hidden(Effect(*crafting.finish, "Sparkles", WhenShown(Sparkles(110)))).Owner();
    return display;
}

MaterialPopup::Row AddMaterialRow(Object& lines, int number) {
    Object& row =
        Plate(lines, fmt::format("Material{}", number), "inset", {.size = {kPopupLineWidth, 76}}).Owner();
    // The braces fill the fields of MaterialPopup::Row by position, so the order must match its
    // declaration. They are also evaluated from left to right, so the children are created in that
    // order.
    MaterialPopup::Row parts{
        row,
        Picture(row, "Image", "", {{42, 0}, {60, 60}, kLeft}),
        Label(row, "Name", "", {{150, 17}, {136, 30}, kLeft}, {24, kLeft, kSoftInk}),
        Label(row, "Need", "", {{150, -13}, {136, 38}, kLeft}, {32, kLeft}),
        Label(row, "Have", "", {{-76, -13}, {124, 38}, kRight}, {30, kRight, kAlertInk}),
        Picture(row, "Finish", "kit/icon/tick", {{-42, 0}, {52, 52}, kRight}).Owner(),
    };
    Label(parts.have->Owner(), "Word", "You have", {{0, 30}, {124, 30}}, {24, kRight, kSoftInk});
    return parts;
}

void AddMaterialPopup(Object& view, OrderPanel& panel) {
    Object& root = Box(view, "materialPopup", {.anchor = {0.5f, 0.7f}});
    // At scale 0 the popup is active but cannot be seen.
    root.SetScale(0);
    MaterialPopup& popup = root.Add<MaterialPopup>();
    panel.materialPopup = popup;

    // The bubble grows upwards with the lines in it.
    Object& lines = Column(root, "Grid", {{0, 40}, {kPopupWidth, 0}}, 8);
    lines.SetPivot(kBottom);
    lines.Require<ColumnLayout>().padding = Padding::All(22);
    lines.Add<ContentFitter>(ContentFitter::Fit::Height);
    Image& paper = lines.Add<Image>("kit/bubble");
    // Keeps a tap on the paper from reaching what lies behind the bubble.
    paper.catchesPointer = true;
    Image& tail = Picture(root, "Tail", "kit/bubble_tail", {lines.AnchoredPosition()});
    // The sprite's pivot is in pixels and the object's is a fraction, hence the division: a pivot
    // of {20, 30} in a sprite of 40 by 40 becomes {0.5, 0.75}. With that, the tail's pivot point
    // sits at the bubble's bottom edge.
    tail.Owner().SetPivot(tail.sprite->pivot / tail.sprite->size);

    Object& heading = Box(lines, "Heading", {.size = {kPopupLineWidth, 46}});
    popup.nameText = Label(heading, "nameText", "", {{-10, 0}, {kPopupLineWidth - 20, 46}}, {34});
    Pressable(Picture(heading, "closeButton", "kit/close", {{16, 14}, {64, 64}, kTopRight}))
        .onClick.Bind(popup, &MaterialPopup::HideMaterialPopup);
    for (int number = 1; MaterialPopup::Row & row : popup.rows) row = AddMaterialRow(lines, number++);

    popup.shortHint = Label(lines, "Hint", "More materials needed", {.size = {kPopupLineWidth, 40}},
                            {27, kCenter, kSoftInk})
                          .Owner();
    popup.finishButton = TextButton(lines, "FinishButton", "Craft", Tint::Green, {.size = {260, 92}});
    popup.finishButton->onClick.Bind(*panel.delivery, &DeliveryView::CraftSelectedTask);
    const PriceButtonParts claim =
        PriceButton(lines, "ClaimButton", "Sell for", "coin", Tint::Green, {.size = {260, 112}});
    claim.button.onClick.Bind(*panel.pickup, &PickupView::ClaimSelectedOrder);
    popup.claimButton = claim.button;
    popup.claimText = claim.price;
}

}  // namespace

void AddTaskSlots(Object& view, OrderPanel& panel) {
    Object& row = Layer(view, "taskContent");
    for (int i = 0; i < kMostTasks; ++i) panel.slots.emplace_back(AddSlot(row, i));
    AddWaitingSlot(row, *panel.queue);
    panel.pickup->randOrderCraft = AddPackingDisplay(view);
    AddMaterialPopup(view, panel);
    // A second pass, since the popup that the clicks go to does not exist while the cards are
    // made. Making it after them also puts it above them.
    for (int i = 0; i < kMostTasks; ++i) {
        panel.slots[i]->Owner().Require<Button>().onClick.Bind(*panel.materialPopup, &MaterialPopup::OnSlot,
                                                               i);
    }
}

}  // namespace brevanta
