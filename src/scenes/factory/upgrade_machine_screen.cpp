/*
 * Builds the popup in which a machine is upgraded: rigged previews and the level on the left, the
 * figures and the confirm button on the right. AddUpgradeMachinePopup makes the frame and the
 * component first, because the helpers store what they build in that component. The changing texts
 * start empty and are reached through those stored members. A click and a held button end in the
 * same handler, OnConfirmUpgrade.
 */
#include "engine/anim/skeleton.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/confirm_upgrade_hold.h"
#include "factory/machines/machine_table.h"
#include "factory/machines/upgrade_machine_popup.h"
#include "scenes/factory/machine_screens.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Centres of the two columns in a panel 1200 wide. The left one, 490 wide, covers -545 to -55 and
// the right one, 560 wide, -15 to 545, which leaves 55 at either edge and 40 between.
constexpr float kLeftColumn = -300, kRightColumn = 265;
constexpr Vec2 kRowSize{560, 104};

void AddPreviews(UpgradeMachinePopup& popup, const PopupParts& frame) {
    Object& show = Plate(frame.panel, "Preview", "inset", {{kLeftColumn, 50}, {490, 480}}).Owner();
    Sunburst(show, {.size = {460, 460}});
    // The captions below are children of the panel, while the frame's title hangs under a parent
    // of its own. Adding both offsets gives the same spot measured from the panel.
    const Place title{
        frame.title.Owner().AnchoredPosition() + frame.title.Owner().Parent()->AnchoredPosition(),
        frame.title.Owner().Size(), kTop};
    // Designs are filed under materialID - 1, so IDs start at 1 and must fit the popup's arrays:
    // ID 3 gives Skeleton3 and Title3 in slot 2. They all stack in one place.
    for (const MachineDesign& design : Machines().designs) {
        const std::string number = std::to_string(design.materialID);
        Object& view = Box(show, "Skeleton" + number, {{0, -105}});
        view.SetScale(1.2f);
        popup.upgradeMachineSkeletons[design.materialID - 1] = view.Add<Skeleton>(design.rig, "idle");
        popup.titles[design.materialID - 1] =
            Caption(frame.panel, "Title" + number, design.machineName, title, {frame.title.style.size})
                .Owner();
    }
    popup.upgradeMachineNewSkinFx = Effect(show, "upgradeMachineNewSkinFx", Sparkles(300));
}

void AddLevel(UpgradeMachinePopup& popup, Object& panel) {
    Object& box = Box(panel, "Level", {{kLeftColumn, -272}, {490, 120}});
    popup.machineLevelText = Label(box, "machineLevelText", "", {{-110, 32}, {260, 56}}, {46, kLeft});
    // Overlaps the level text at the same height, -200 to 200 against -240 to 20, so only one of
    // the two can be readable at a time.
    popup.textMaxLevelMachine =
        Label(box, "textMaxLevelMachine", "Max level!", {{0, 32}, {400, 56}}, {46, kCenter, kGoodInk})
            .Owner();
    popup.machineLevelBar =
        Drive<PowerBar2>(Bar(box, "machineLevelBar", Tint::Orange, {{-24, -26}, {442, 48}}));
    Object& star = Picture(box, "Milestone", IconPath("star"), {{196, -20}, {112, 112}}).Owner();
    popup.nextMachineLevelText = Caption(star, "nextMachineLevelText", "", {{0, -5}, {76, 44}}, {32});
}

struct FigureRow {
    Object& card;
    Image& icon;
};

FigureRow AddRow(Object& panel, const std::string& name, std::string_view icon, float y) {
    Object& card = Plate(panel, name, "card", {{kRightColumn, y}, kRowSize}).Owner();
    Label(card, "Name", name, {{-50, 25}, {240, 34}}, {27, kLeft, kSoftInk});
    return {card, Picture(card, "Icon", IconPath(icon), {{58, 2}, {76, 76}, kLeft})};
}

Text& AddValue(const FigureRow& row, std::string name) {
    return Label(row.card, std::move(name), "", {{-60, -14}, {220, 50}}, {42, kLeft});
}

Text& AddGain(const FigureRow& row, std::string name) {
    return Label(row.card, std::move(name), "", {{156, 2}, {196, 50}}, {40, kRight, kGoodInk});
}

// Rows stand 116 apart, the row height of 104 plus a gap of 12: 238, 122, 6.
void AddFigures(UpgradeMachinePopup& popup, Object& panel) {
    const FigureRow output = AddRow(panel, "Output", "output", 238);
    popup.materialUpgradeImage = output.icon;
    popup.machineCurrentOutputText = AddValue(output, "machineCurrentOutputText");
    popup.machineNextOutputText = AddGain(output, "machineNextOutputText");

    const FigureRow speed = AddRow(panel, "Time", "clock", 122);
    popup.machineCurrentSpeedText = AddValue(speed, "machineCurrentSpeedText");
    popup.machineNextSpeedText = AddGain(speed, "machineNextSpeedText");

    const FigureRow experience = AddRow(panel, "Experience", "star", 6);
    popup.machineCurrentExpText = AddValue(experience, "machineCurrentExpText");
    // A child of the row's star with no offset, so it lies centred on it.
    popup.upgradeMachineExpFx =
        Hidden(Picture(experience.icon.Owner(), "upgradeMachineExpFx", IconPath("star"), {.size = {64, 64}}))
            .Owner();
}

void AddConfirmButton(UpgradeMachinePopup& popup, Object& panel) {
    Image& board = Board(panel, "LockBoard", {{kRightColumn, -100}, {560, 90}});
    popup.upgradeMachineLockText =
        Caption(board.Owner(), "upgradeMachineLockText", "", {.size = {524, 84}}, {30});
    popup.upgradeMachineLockText->style.wrap = true;

    const PriceButtonParts confirm = PriceButton(panel, "upgradeMachineConfirmButton", "Upgrade", "coin",
                                                 Tint::Green, {{kRightColumn, -220}, {440, 140}});
    Text& hint = Label(panel, "Hint", "Hold to keep upgrading", {{kRightColumn, -314}, {440, 36}},
                       {26, kCenter, kSoftInk});
    // The hint is active just while the button is interactable, as of the last onLookChanged.
    // Handles are captured, not the locals, because the callback runs after this function has
    // returned and `confirm` is gone.
    confirm.button.onLookChanged.Bind([text = Handle<Text>(hint), button = Handle<Button>(confirm.button)] {
        text->Owner().SetActive(button->IsInteractable());
    });
    popup.upgradeMachineConfirmButton = confirm.button;
    popup.upgradeMachineCostText = confirm.price;
    confirm.button.onClick.Bind(popup, &UpgradeMachinePopup::OnConfirmUpgrade);

    // Sits on the button's own object and receives its down and up events. Its onRepeat leads to
    // the handler of a plain click, so both ways of upgrading obey the same checks.
    ConfirmUpgradeHold& hold = confirm.button.Owner().Add<ConfirmUpgradeHold>();
    confirm.button.onDown.Bind(hold, &ConfirmUpgradeHold::OnButtonDown);
    confirm.button.onUp.Bind(hold, &ConfirmUpgradeHold::OnButtonUp);
    hold.onRepeat.Bind(popup, &UpgradeMachinePopup::OnConfirmUpgrade);
}

}  // namespace

void AddUpgradeMachinePopup(const FactoryStage& stage) {
    const PopupParts frame = PopupFrame(stage.popups, "upgradeMachinePopup", "", {1200, 770});
    UpgradeMachinePopup& popup = frame.root.Add<UpgradeMachinePopup>();
    stage.controller.upgradeMachinePopup = popup;
    AddPreviews(popup, frame);
    AddLevel(popup, frame.panel);
    AddFigures(popup, frame.panel);
    AddConfirmButton(popup, frame.panel);
    frame.close.onClick.Bind(popup, &UpgradeMachinePopup::Close);
    stage.controller.OnHideAll(FactorySceneUI::Closable::UpgradeMachine)
        .Bind(popup, &UpgradeMachinePopup::Hide);
}

}  // namespace brevanta
