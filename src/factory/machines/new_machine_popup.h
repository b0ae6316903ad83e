#pragma once

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

class FactoryMachine;

/// Offers a machine for sale.
class NewMachinePopup : public Component {
public:
    void ShowNewMachinePopup(FactoryMachine& machine);
    void OnConfirm();
    void Hide();

    /// The machine itself, and the material that it makes.
    Handle<Image> machinePicture;
    Handle<Image> newMachineImage;
    Handle<Text> materialText;
    Handle<Text> newMachineNameText;
    Handle<Text> newMachineCostText;
    Handle<Button> newMachineConfirmButton;

private:
    Handle<FactoryMachine> machine_;
};

}  // namespace brevanta
