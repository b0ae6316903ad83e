/*
 * Fills the purchase popup for one machine and hands a confirmed purchase to
 * `MachinePurchase::Buy`. `ShowNewMachinePopup` has to come first, because it sets the machine
 * that `OnConfirm` uses.
 */
#include "factory/machines/new_machine_popup.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "tutorial/tutorial.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {

void NewMachinePopup::ShowNewMachinePopup(FactoryMachine& machine) {
    machine_ = machine;
    const MachineDesign& design = machine.Design();
    const bool isAffordable = design.costUnlock <= Player().gold.value;

    PlaySound(&SoundManager::popupSound);
    ShowAffordable(*newMachineCostText, isAffordable);
    newMachineCostText->SetText(FormatAmount(design.costUnlock));
    machinePicture->sprite = LoadSprite(design.PictureAt(1));
    newMachineImage->sprite = LoadSprite(MaterialIcon(machine.materialID));
    materialText->SetText(MaterialName(machine.materialID));
    newMachineNameText->SetText("Buy " + design.machineName + "?");
    newMachineConfirmButton->SetInteractable(isAffordable);
    Owner().SetActive(true);
}

void NewMachinePopup::OnConfirm() {
    // The button's state dates from when the popup was opened, so the coins are compared again
    // here. Having exactly the price is enough; with less, the popup stays open and the tutorial
    // hears nothing.
    if (Player().gold.value < machine_->Design().costUnlock) return;
    machine_->purchase->Buy();
    Hide();
    tutorial::Report(newMachineConfirmButton->Owner());
}

void NewMachinePopup::Hide() {
    Owner().SetActive(false);
}

}  // namespace brevanta
