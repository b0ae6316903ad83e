/*
 * Builds the bottom panel of a delivery and links its parts. The shipping popup's onReleased makes
 * TaskCards show a decor task, and the cards' onArrived refreshes the hint. Much of the work is
 * filling in fields, and some values are copied from the controller, so its tasks and mainCamera
 * must be set before AddCardsPanel runs.
 */
#include "scenes/room/cards_screen.h"

#include "orders/shipping_popup.h"
#include "room/delivery/room_hint.h"
#include "room/delivery/task_cards.h"
#include "room/room_scene_ui.h"
#include "room/room_table.h"
#include "scenes/room/task_widgets.h"
#include "scenes/shipping_screen.h"
#include "ui/widgets/sprite_outliner.h"

namespace brevanta {
namespace {

using namespace kit;

// As wide as the room and as high as what the room leaves of the screen. Placed at half its size
// from the bottom left corner, the panel fills that strip.
constexpr Vec2 kPanelSize{kRoomSize.x, kScreenSize.y - kRoomSize.y};
constexpr float kCardScale = 1.3f;
// Measured inside the row, before its scale: on the panel, neighbouring cards are 135 * 1.3 =
// 175.5 apart.
constexpr float kCardPitch = 135;

/// A row of cards, from its left end.
Object& AddCardRow(Object& panel, std::string name) {
    Object& row = Box(panel, std::move(name), {{36, 2}, {}, kLeft});
    row.SetScale(kCardScale);
    return row;
}

void AddTrays(Object& panel, TaskCards& cards) {
    Object& row = AddCardRow(panel, "Trays");
    for (int i = 0; i < kMostTasks; ++i) {
        // The centre of card i, from the row's left end: 67.5 for the first, 202.5 for the second.
        const float x = (static_cast<float>(i) + 0.5f) * kCardPitch;
        // Trays are built hidden, up to the largest number of tasks, and kept in order, so a
        // tray's index is its place in the row.
        Object& tray = Hidden(Plate(row, "Tray", "inset", {{x, 0}, kCardSize - 6.f}).Owner());
        Picture(tray, "EmptyBox", "orders/box_open", {.size = {92, 92}}).color.a = 0.55f;
        cards.trays.emplace_back(tray);
    }
}

RoomHint& AddHint(Object& panel) {
    RoomHint& hint = panel.Add<RoomHint>();
    Object& bubble = Bubble(panel, "Hint", {{-346, 2}, {350, 190}, kRight}).Owner();
    Object& tail = *bubble.Find("Tail");
    // Moves the bubble's tail to its right edge, a little above the middle, and turns it towards
    // Lily.
    tail.SetAnchor({1, 0.6f});
    tail.SetRotation(90);
    hint.hintText = Paragraph(bubble, "hintText", "", {{0, 3}, {314, 160}}, {29});

    hint.lily = Character(panel, "lily", "idle", {{-92, 26}, {}, kBottomRight});
    hint.lily->Owner().SetScale(0.37f);
    hint.lily->flipX = true;
    return hint;
}

}  // namespace

void AddCardsPanel(const RoomStage& stage) {
    RoomSceneUI& controller = stage.controller;
    Object& panel = AddEdgePanel(stage.hud, "bottomTransform", {kPanelSize / 2.f, kPanelSize, kBottomLeft});
    controller.bottomTransform = panel;

    TaskCards& cards = panel.Add<TaskCards>();
    controller.cards = cards;
    AddTrays(panel, cards);
    cards.decorContent = AddCardRow(panel, "decorContent");
    cards.listDecorItemPref = AddCardOriginal(panel);
    cards.mainCamera = controller.mainCamera;
    cards.uiCamera = stage.uiCamera;
    // The outline lives on the effects layer rather than in the panel, hidden until something is
    // dragged.
    cards.uiDragOutline = Hidden(Box(stage.effects, "uiDragOutline")).Add<SpriteRenderer>();
    cards.uiDragOutline->material = OutlineMaterial(kWhite);
    cards.shippingPopup = AddShippingPopup(stage.popups);
    cards.shippingPopup->onReleased.Bind(cards, &TaskCards::ShowDecorTask);

    RoomHint& hint = AddHint(panel);
    controller.hint = hint;
    hint.tasks = controller.tasks;
    hint.cards = cards;
    cards.onArrived.Bind(hint, &RoomHint::Refresh);
}

}  // namespace brevanta
