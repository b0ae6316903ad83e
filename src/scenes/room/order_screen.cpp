/*
 * Builds the column beside the room: the order's header, the board of tasks with its bonus bars,
 * the claim button and the way back. The header goes to the controller and the board to its
 * RoomTasks, so controller.tasks must be set before AddOrderPanel runs. Claiming opens the receipt
 * rather than paying out at once.
 */
#include "scenes/room/order_screen.h"

#include "room/delivery/room_tasks.h"
#include "room/room_scene_ui.h"
#include "room/room_table.h"
#include "scenes/room/task_widgets.h"
#include "tutorial/target_markers.h"

namespace brevanta {
namespace {

using namespace kit;

// The column takes the width that the room leaves of the screen.
constexpr float kWidth = kScreenSize.x - kRoomSize.x;
constexpr float kInnerWidth = 244;

OrderHeader AddHeader(Object& panel) {
    OrderHeader header;
    header.orderAvatar = Avatar(panel, "orderAvatar", "customers/player", {{-68, -86}, {98, 98}, kTop});
    Label(panel, "For", "Order for", {{58, -66}, {128, 32}, kTop}, {24, kCenter, kSoftInk});
    header.customerText = Label(panel, "customerText", "", {{58, -102}, {128, 44}, kTop}, {32});

    Object& reward = Plate(panel, "Reward", "inset", {{0, -204}, {kInnerWidth, 112}, kTop}).Owner();
    header.orderGoldText = Amount(reward, "orderGoldText", "coin", {{-16, 24}, {190, 50}});
    header.orderBoosterImage = Picture(reward, "orderBoosterImage", "", {{90, 24}, {44, 44}});
    header.orderHousevalueText = Amount(reward, "orderHousevalueText", "house", {{-46, -26}, {120, 40}});
    header.orderGemText = Amount(reward, "orderGemText", "gem", {{66, -26}, {96, 40}});
    return header;
}

TaskBoard AddBoard(Object& panel) {
    constexpr Vec2 kSlot{114, 98};
    TaskBoard board;
    // Positions are centres, measured down from the top of the panel. The grid ends at 439 + 161 =
    // 600, and the bar below starts at 650 - 37 = 613, so a taller grid means moving all that
    // follows.
    Object& grid = Box(panel, "orderTasks", {{0, -439}, {kInnerWidth, 322}, kTop});
    // Two columns take 2 * 114 + 12 = 240 of the 244, and three rows exactly 3 * 98 + 2 * 14 =
    // 322, so the box holds six tasks.
    grid.Add<GridLayout>(kSlot, Vec2{12, 14}, 2);
    board.orderTasks = AddSlots(grid, "Task", kMostTasks, kSlot);
    for (BoardSlot& slot : board.orderTasks) {
        // Every task slot carries its own small bar across its lower edge. It is hooked up to its
        // driver here and then hidden, so whoever sets the value has to show it too.
        const BarParts bar = Bar(*slot.root, "orderPositionCheck", Tint::Orange, {{0, 6}, {92, 26}, kBottom});
        slot.positionCheck = Drive<PowerBar2>(bar);
        Hidden(bar.root);
    }
    board.pieceBonusBar =
        AddBonusBar(panel, "pieceBonusBar", "In place", Tint::Green, {{0, -650}, {kInnerWidth, 74}, kTop});

    Object& litter = Row(panel, "trashTasks", {{0, -740}, {kInnerWidth, 74}, kTop}, 7);
    board.trashTasks = AddSlots(litter, "Litter", kTrashTaskCount, {77, 74});
    board.trashBonusBar =
        AddBonusBar(panel, "trashBonusBar", "Tidied", Tint::Blue, {{0, -826}, {kInnerWidth, 74}, kTop});
    return board;
}

Button& AddClaimButton(Object& panel) {
    const Vec2 size{kInnerWidth, 96};
    Button& claim = TextButton(panel, "orderClaimButton", "Claim", Tint::Green, {{0, 156}, size, kBottom});
    claim.Owner().Add<TutorialNeedTransform>();
    // The twinkle follows the button's state: each change of look switches it on if the button can
    // be pressed and off if not. The handler keeps handles, as it runs after this function has
    // returned.
    const Handle<Object> twinkle = Effect(claim.Owner(), "Twinkle", Twinkle(size)).Owner();
    claim.onLookChanged.Bind(
        [twinkle, button = Handle(claim)] { twinkle->SetActive(button->IsInteractable()); });
    return claim;
}

Button& AddBackButton(Object& panel) {
    Button& back = PlainButton(panel, "factoryButton", Tint::Blue, {{0, 68}, {kInnerWidth, 74}, kBottom});
    // There is one arrow picture, pointing right; the scale of -1 mirrors it to point back.
    Picture(back.Owner(), "Icon", IconPath("arrow_right"), {{44, kAboveLip}, {44, 44}, kLeft})
        .Owner()
        .SetScale({-1, 1});
    Caption(back.Owner(), "Text", "Factory", {{22, kAboveLip}, {160, 48}}, {32});
    return back;
}

}  // namespace

void AddOrderPanel(const RoomStage& stage) {
    RoomSceneUI& controller = stage.controller;
    Object& side =
        AddEdgePanel(stage.hud, "rightTransform", {{-kWidth / 2, 0}, {kWidth, kScreenSize.y}, kRight});
    controller.rightTransform = side;

    Object& panel = Layer(side, "orderPanel");
    controller.orderPanel = panel;
    controller.header = AddHeader(panel);
    // The board is stored in the tasks object, which fills in the slots and bars, and not in the
    // controller.
    controller.tasks->panel = AddBoard(panel);
    controller.orderClaimButton = AddClaimButton(panel);
    controller.orderClaimButton->onClick.Bind(controller, &RoomSceneUI::ShowReceipt);
    // The back button hangs on the side panel and not on orderPanel, so hiding the order still
    // leaves a way out of the room.
    AddBackButton(side).onClick.Bind(controller, &RoomSceneUI::GotoMap);
}

}  // namespace brevanta
