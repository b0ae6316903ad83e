/*
 * Builds the popup in which the player looks through customers' orders and takes or cancels one.
 * `AddOrderPreview` puts an `OrderPreviewPopup` on a layer of its own, then the `Add...` helpers
 * create the widgets and store them in its fields, mostly with blank texts and pictures for it to
 * fill. The tabs hang on the panel and the rest on a separate `details` layer, so the details can
 * be hidden while the tabs stay. Clicks go back to methods of the same `OrderPreviewPopup`.
 */
#include "scenes/factory/order_preview_screen.h"

#include <fmt/core.h>

#include "orders/map/order_preview_popup.h"
#include "tutorial/target_markers.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {

using namespace kit;

namespace {

// The customer and the room are on the left, the work and the pay on the right.
constexpr float kLeftX = -410, kRightX = 440;
// The left half spans -820 to 0 and the right one 60 to 820, which leaves 52 on both sides of the
// 1744 wide panel.
constexpr float kLeftWidth = 820, kRightWidth = 760;

/// The middle of cell `index` of a grid that is centred on `top` and runs down from it.
Vec2 Cell(int index, int columns, Vec2 top, Vec2 step) {
    // Cells fill row by row. Index 3 of 3 columns gives row 1 and column -1: one step left of the
    // middle and one step down. With an even count the columns fall on halves, such as -1.5 to 1.5
    // for four, hence the float. `columns` must not be zero.
    const int row = index / columns;
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    return top + Vec2{column, -row} * step;
}

void AddHeading(Object& parent, const std::string& text, float y) {
    Label(parent, "Heading", text, {{kRightX, y}, {kRightWidth, 40}}, {30, kLeft, kSoftInk});
}

void AddTabs(OrderPreviewPopup& preview, Object& panel) {
    constexpr Vec2 kSize{264, 100};
    for (int i = 0; i < kMapSlotCount; ++i) {
        // As many columns as slots, so all tabs share one row and the vertical step can be 0.
        const Vec2 at = Cell(i, kMapSlotCount, {kLeftX, 352}, {278, 0});
        Button& button = Pressable(Plate(panel, fmt::format("order{}Button", i + 1), "tab_off", {at, kSize}));
        // Tabs are numbered from 1 for `ShowTab` but stored from 0 in `preview.tabs`.
        button.onClick.Bind(preview, &OrderPreviewPopup::ShowTab, i + 1);
        Object& tab = button.Owner();
        // The lit plate has the size of the unlit one beneath, so showing or hiding it switches
        // the look. Braces evaluate from left to right, so it is added before the avatar and the
        // name.
        preview.tabs[i] = {button,
                           Plate(tab, fmt::format("order{}BG", i + 1), "tab_on", {.size = kSize}).Owner(),
                           Avatar(tab, "Avatar", "", {{54, 3}, {68, 68}, kLeft}),
                           Label(tab, "Name", "", {{40, 3}, {150, 50}}, {32})};
    }
}

void AddCustomer(OrderPreviewPopup& preview, Object& details) {
    preview.avatarImage = Avatar(details, "avatarImage", "", {{-728, 172}, {168, 168}});
    Object& bubble = Bubble(details, "Speech", {{-304, 172}, {608, 220}}).Owner();
    // `Bubble` has to supply a child of this name, as the result is used unchecked. The tail moves
    // to the left edge and turns, because the avatar is on that side.
    Object& tail = *bubble.Find("Tail");
    tail.SetAnchor(kLeft);
    tail.SetRotation(-90);
    preview.descText = Paragraph(bubble, "descText", "", {.size = {556, 192}}, {29, kLeft});
}

void AddRoom(OrderPreviewPopup& preview, Object& details) {
    Object& frame = Plate(details, "Room", "sign", {{kLeftX, -176}, {kLeftWidth, 426}}).Owner();
    // Stays empty here; it is 16 smaller than the frame on all sides, so the sign's border remains
    // visible.
    preview.roomContent = Box(frame, "roomContent", {{0, 2}, {788, 394}});

    Object& plaque = Plate(frame, "Plaque", "pill", {{-90, -18}, {520, 60}, kBottom}).Owner();
    preview.roomText = Label(plaque, "roomText", "", {{0, 1}, {480, 50}}, {32});
    preview.expText = AmountPill(frame, "expText", "house", {{-110, -18}, {150, 60}, kBottomRight});
}

void AddWork(OrderPreviewPopup& preview, Object& details) {
    AddHeading(details, "Furniture to craft", 388);
    for (int i = 0; i < kMostTasks; ++i) {
        // Three cards to a row, 11 apart sideways and 10 down. Index 4 lies in the middle of the
        // second row, at y 268 - 200 = 68.
        const Place place{Cell(i, 3, {kRightX, 268}, {257, 200}), {246, 190}};
        Object& card = PopIn(Plate(details, fmt::format("Task{}", i + 1), "card", place).Owner());
        preview.taskCards[i] = {card, Picture(card, "Image", "", {{0, 28}, {190, 108}}),
                                Paragraph(card, "Name", "", {{0, -56}, {228, 60}}, {24})};
        preview.taskCards[i].name->style.lineSpacing = 0.85f;
    }

    AddHeading(details, "Materials needed", -56);
    Object& tray = Plate(details, "Materials", "inset", {{kRightX, -144}, {kRightWidth, 130}}).Owner();
    for (int i = 0; i < kMaterialCount; ++i) {
        Text& amount = Amount(tray, fmt::format("materialText{}", i + 1), MaterialIcon(i + 1),
                              {Cell(i, 4, {2, 28}, {184, 56}), {176, 50}});
        // `Amount` returns the text alone, so the box around it is reached through the parent. The
        // lock and the group belong on that box, to go with icon and number together.
        Object& box = *amount.Owner().Parent();
        Object& lock = Picture(box, "Lock", IconPath("lock"), {{38, -12}, {32, 32}, kLeft}).Owner();
        preview.materialTotals[i] = {box.Add<Group>(), amount, lock};
    }
}

void AddPay(OrderPreviewPopup& preview, Object& details) {
    Object& pay = Plate(details, "Rewards", "card_good", {{kRightX, -272}, {kRightWidth, 104}}).Owner();
    Label(pay, "Heading", "You earn", {{100, 2}, {160, 50}, kLeft}, {32});
    for (int i = 0; i < std::ssize(preview.rewards); ++i) {
        // Room for two: the vertical step is 0, so a third reward would lie over the first.
        Object& root =
            Box(pay, fmt::format("reward{}Root", i + 1), {Cell(i, 2, {104, 2}, {296, 0}), {280, 90}});
        preview.rewards[i] = {root, Picture(root, "Icon", "", {{44, 0}, {88, 88}, kLeft}),
                              Label(root, "Number", "", {{46, 0}, {176, 64}}, {44, kLeft}),
                              Caption(root, "xNumber", "", {{72, -26}, {64, 36}, kLeft}, {30})};
    }

    // Both buttons get this same place, so they overlap if shown together. The warning ends at x
    // 380, 20 short of their left edge.
    const Place action{{kRightX + 170, -388}, {420, 104}};
    preview.takeOrderButton = TextButton(details, "takeOrderButton", "Take order", Tint::Green, action);
    preview.takeOrderButton->onClick.Bind(preview, &OrderPreviewPopup::TakeOrder);
    preview.takeOrderButton->Owner().Add<TutorialNeedTransform>();
    preview.cancelOrderButton = TextButton(details, "cancelOrderButton", "Cancel order", Tint::Red, action);
    preview.cancelOrderButton->onClick.Bind(preview, &OrderPreviewPopup::CancelOrder);
    preview.replaceWarning = Paragraph(details, "replaceWarning", "This replaces the order you are making.",
                                       {{kRightX - 220, -386}, {320, 90}}, {28, kLeft, kAlertInk})
                                 .Owner();
}

}  // namespace

OrderPreviewPopup& AddOrderPreview(Object& layer) {
    OrderPreviewPopup& preview = Layer(layer, "orderPreviewPopup").Add<OrderPreviewPopup>();
    const PopupParts frame = PopupFrame(preview.Owner(), "Preview", "A customer's wish", {1744, 970});
    // The frame is a child of the object that holds the component, so hiding the frame leaves the
    // component's object active.
    preview.popup = frame.root;
    frame.close.onClick.Bind(preview, &OrderPreviewPopup::ClosePopup);

    AddTabs(preview, frame.panel);
    Object& details = Layer(frame.panel, "Details");
    preview.details = details;
    AddCustomer(preview, details);
    AddRoom(preview, details);
    AddWork(preview, details);
    AddPay(preview, details);
    return preview;
}

}  // namespace brevanta
