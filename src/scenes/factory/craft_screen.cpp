/*
 * Builds the workshop popup, where materials are dragged into a machine that makes a decoration.
 * The materials stand on the left, the machine in the middle and the finished piece on the right,
 * all placed relative to the middle of the panel. AddPiece, AddMachine and AddMaterials store
 * their parts in the CraftDecorPopup, which must therefore be created first.
 */
#include "scenes/factory/craft_screen.h"

#include <fmt/core.h>

#include "engine/anim/skeleton.h"
#include "factory/factory_scene_ui.h"
#include "orders/craft_decor_popup.h"
#include "orders/material_ui_drag.h"
#include "ui/kit/characters.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Measured from the middle of the panel. The machine and the golden target ring are both centred
// here, so they move together when it changes.
constexpr Vec2 kDropPoint{-90, 60};
/// The same in the machine's drawing, from its lower left corner: between the hopper and the window.
constexpr Vec2 kDropPointInDrawing{186, 270};
constexpr Vec2 kPiecePoint{380, 30};
// The height of both the instructions and the complete button, which would overlap if shown at the
// same time.
constexpr float kFootY = -268;

Object& AddMachineRig(Object& machine, std::string name, std::string_view animation) {
    // Shifts the drawing so that its drop point falls on the machine's origin. If the pivot were
    // at {200, 100}, the rig would sit at {14, -170}; the drop point is {-14, 170} away from the
    // pivot, which adds up to zero.
    Object& rig =
        Box(machine, std::move(name), {LoadSprite("orders/craft_machine")->pivot - kDropPointInDrawing});
    rig.Add<Skeleton>("craft_machine", animation);
    return rig;
}

void AddMachine(Object& panel, CraftDecorPopup& popup) {
    Object& machine = Box(panel, "craftMachine", {kDropPoint, {200, 200}});
    popup.craftMachine = machine;
    // Both rigs use the same skeleton and the same offset, so changing from one to the other does
    // not make the machine jump.
    popup.idleAnim = AddMachineRig(machine, "idleAnim", "idle");
    popup.craftingAnim = AddMachineRig(machine, "craftingAnim", "working");
    popup.craftingFx = Effect(machine, "craftingFx", Dust(220), {0, 110});

    Object& instructions = Layer(panel, "Instructions");
    popup.instructions = instructions;
    Label(instructions, "Text", "Drag the materials into the machine", {{0, kFootY}, {1000, 56}}, {40});
    Bob(Picture(instructions, "Arrow", "kit/icon/arrow_right", {{-330, 20}, {72, 72}}).Owner(), {16, 0});
    Image& target = Picture(instructions, "Target", "kit/fx/ring", {kDropPoint, {200, 200}});
    target.color = kGold;
    Pulse(target.Owner(), 1.08f);
}

void AddPiece(Object& panel, CraftDecorPopup& popup) {
    Object& stand = Plate(panel, "Stand", "inset", {kPiecePoint, {380, 460}}).Owner();
    constexpr Vec2 kMiddle{0, 36};
    // The rays and the sparkles share this parent, so one switch shows or hides both, and showing
    // it starts the sparkles.
    Object& finishFx = Box(stand, "finishFx", {kMiddle});
    popup.finishFx = finishFx;
    Sunburst(finishFx, {.size = {380, 380}});
    Effect(finishFx, "Sparkles", WhenShown(Sparkles(260)));

    popup.decorImage = Picture(stand, "decorImage", "", {kMiddle, {310, 310}});
    popup.fxDecorImage = Hidden(Picture(stand, "fxDecorImage", "kit/fx/glow", {kMiddle, {420, 420}})).Owner();
    popup.nameText = Label(stand, "nameText", "", {{0, 50}, {344, 52}, kBottom}, {38});
    popup.decorTimerText = Hidden(Label(stand, "decorTimerText", "", {{0, -30}, {240, 40}, kTop}));
}

void AddMaterials(Object& panel, CraftDecorPopup& popup) {
    Object& shelf = Column(panel, "Materials", {{-476, 30}, {190, 480}}, 10);
    // A slot is made for the largest number of materials a task can have. The column holds three
    // of them: 3 * 150 + 2 * 10 = 470 of its 480. Object names count from 1, the arrays from 0.
    for (int i = 0; i < kMostMaterialsOfATask; ++i) {
        Object& slot = Box(shelf, fmt::format("Slot{}", i + 1), {.size = {190, 150}});
        Plate(slot, "Card", "card", {.size = slot.Size()});
        slot.SetPivot({0.5f, 0.62f});
        popup.materialTexts[i] =
            Label(slot, fmt::format("material{}Text", i + 1), "", {{0, 30}, {166, 40}, kBottom});
        Image& icon = Picture(slot, fmt::format("material{}", i + 1), "", {.size = {96, 96}});
        icon.catchesPointer = true;
        // Widens the area that can be grabbed to about the whole slot: 96 + 2 * 46 = 188 by 96 + 2
        // * 28 = 152, against 190 by 150.
        icon.pointerMargin = {46, 28};
        icon.Owner().Add<MaterialUIDrag>(popup);
        popup.materials[i] = icon;
    }
}

}  // namespace

CraftDecorPopup& AddCraftPopup(const FactoryStage& stage) {
    const PopupParts frame = PopupFrame(stage.popups, "craftDecorPopup", "Workshop", {1260, 720});
    // The component sits on the frame's own root. It also listens for the controller's call to
    // hide everything, so it can be closed from outside as well as by its two buttons.
    CraftDecorPopup& popup = frame.root.Add<CraftDecorPopup>();
    stage.controller.OnHideAll(FactorySceneUI::Closable::Craft).Bind(popup, &CraftDecorPopup::CloseIfShowing);
    AddPiece(frame.panel, popup);
    AddMachine(frame.panel, popup);
    AddMaterials(frame.panel, popup);
    popup.onlooker = Character(frame.panel, "max", "cheer", {{-440, -186}}).Owner();
    popup.onlooker->SetScale(0.7f);
    PopIn(*popup.onlooker);

    popup.closeButton = frame.close;
    popup.completeButton =
        TextButton(frame.panel, "completeButton", "Lovely!", Tint::Green, {{0, kFootY}, {320, 96}});
    PopIn(popup.completeButton->Owner());
    popup.closeButton->onClick.Bind(popup, &CraftDecorPopup::ClosePopup);
    popup.completeButton->onClick.Bind(popup, &CraftDecorPopup::ClosePopup);

    popup.dragHand = Hidden(Box(frame.panel, "dragHand"));
    Picture(*popup.dragHand, "Image", "kit/icon/hand", {{18, -52}, {120, 120}});
    return popup;
}

}  // namespace brevanta
