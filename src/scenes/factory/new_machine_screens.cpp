/*
 * Builds two popups of the factory scene, one that offers a new machine for a price and one that
 * announces a new material. Each function lays out a frame in stage.popups, adds a component to
 * the frame's root, hands that component the widgets it works with and registers it with the
 * controller. Texts and pictures created empty here have no content until the component fills
 * them.
 */
#include "factory/factory_scene_ui.h"
#include "factory/machines/new_machine_popup.h"
#include "factory/machines/new_material_panel.h"
#include "scenes/factory/machine_screens.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {

using namespace kit;

void AddNewMachinePopup(const FactoryStage& stage) {
    const PopupParts frame = PopupFrame(stage.popups, "newMachinePopup", "", {900, 740});
    NewMachinePopup& popup = frame.root.Add<NewMachinePopup>();
    stage.controller.newMachinePopup = popup;
    // The frame is made with an empty title because the title line carries the machine's name, so
    // the popup needs this text to fill in.
    popup.newMachineNameText = frame.title;

    Object& show = Plate(frame.panel, "Show", "inset", {{0, 70}, {780, 420}}).Owner();
    Sunburst(show, {{-165, 0}, {410, 410}});
    popup.machinePicture = Picture(show, "machinePicture", "", {{-165, 16}, {390, 390}});
    Picture(show, "Arrow", IconPath("arrow_right"), {{76, 0}, {72, 72}});
    Object& card = Plate(show, "Product", "card", {{240, 0}, {220, 280}}).Owner();
    Label(card, "Makes", "Makes", {{0, 100}, {180, 40}}, {30, kCenter, kSoftInk});
    popup.newMachineImage = Picture(card, "newMachineImage", "", {{0, 4}, {120, 120}});
    Bob(popup.newMachineImage->Owner());
    popup.materialText = Label(card, "materialText", "", {{0, -90}, {190, 52}}, {40});

    const PriceButtonParts buy = PriceButton(frame.panel, "newMachineConfirmButton", "Buy", "coin",
                                             Tint::Orange, {{0, 128}, {380, 140}, kBottom});
    popup.newMachineConfirmButton = buy.button;
    popup.newMachineCostText = buy.price;
    buy.button.onClick.Bind(popup, &NewMachinePopup::OnConfirm);
    frame.close.onClick.Bind(popup, &NewMachinePopup::Hide);
    // The close button and the controller's hide-all signal share Hide, so there is one way of
    // closing to maintain.
    stage.controller.OnHideAll(FactorySceneUI::Closable::NewMachine).Bind(popup, &NewMachinePopup::Hide);
}

void AddNewMaterialPanel(const FactoryStage& stage) {
    constexpr Vec2 kShow{0, 125};
    const PopupParts frame = PopupFrame(stage.popups, "materialUnlockPanel", "New material!", {860, 760});
    NewMaterialPanel& panel = frame.root.Add<NewMaterialPanel>();
    stage.controller.materialUnlockPanel = panel;

    Sunburst(frame.panel, {kShow, {380, 380}});
    // Materials count from 1 and the array from 0, so Material1 goes into materials[0]. The boxes
    // all lie at kShow and none is hidden here, so they overlap unless a single one is left
    // active.
    for (int material = 1; material <= kMaterialCount; ++material) {
        Object& show = Box(frame.panel, "Material" + std::to_string(material), {kShow});
        Pulse(Picture(show, "Image", MaterialIcon(material), {{0, 16}, {180, 180}}).Owner(), 1.08f);
        Caption(show, "Name", std::string(MaterialName(material)), {{0, -118}, {400, 70}},
                {56, kCenter, kGold});
        panel.materials[material - 1] = show;
    }
    panel.text = Paragraph(frame.panel, "Text", "", {{0, -125}, {720, 140}}, {34});
    Effect(frame.panel, "Confetti", WhenShown(Confetti()), kShow);

    Button& ok = TextButton(frame.panel, "okButton", "Great!", Tint::Green, {{0, 112}, {320, 104}, kBottom});
    for (Button* button : {&ok, &frame.close})
        button->onClick.Bind(panel, &NewMaterialPanel::CloseNewMaterialUnlockPopup);
}

}  // namespace brevanta
