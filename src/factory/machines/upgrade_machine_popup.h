#pragma once

#include "core/record/materials.h"
#include "engine/widgets/button.h"
#include "ui/power_bars.h"

namespace brevanta {

class FactoryMachine;
class Particles;
class Skeleton;

/// Shows what a machine's next level costs and brings, and sells it.
class UpgradeMachinePopup : public Component {
public:
    /// Without `firstShow` it refreshes the open popup.
    void ShowUpgradeMachinePopup(FactoryMachine& machine, bool firstShow);
    /// One level, if the coins, the top level and the milestone's lock allow it.
    void OnConfirmUpgrade();
    void Close();
    /// Takes the popup away, if it is open, without what follows the player's closing it.
    void Hide();

    PerMaterial<Handle<Object>> titles;
    PerMaterial<Handle<Skeleton>> upgradeMachineSkeletons;
    Handle<Particles> upgradeMachineNewSkinFx;

    Handle<Text> machineLevelText;
    Handle<Text> nextMachineLevelText;
    Handle<Object> textMaxLevelMachine;
    Handle<PowerBar2> machineLevelBar;

    Handle<Text> machineCurrentSpeedText;
    Handle<Text> machineNextSpeedText;
    Handle<Image> materialUpgradeImage;
    Handle<Text> machineCurrentOutputText;
    Handle<Text> machineNextOutputText;
    Handle<Text> machineCurrentExpText;
    /// The template of the icon that flies to the house level, and where it sets off.
    Handle<Object> upgradeMachineExpFx;

    Handle<Text> upgradeMachineLockText;
    Handle<Text> upgradeMachineCostText;
    Handle<Button> upgradeMachineConfirmButton;

    Handle<FactoryMachine> currentMachine;
    /// Its level when the popup opened.
    int nPrevMachineLevel = 0;

private:
    void ShowLevel();
    void ShowFigures();
    void ShowPreview(bool firstShow);
    void ShowLock();
    [[nodiscard]] bool IsRateDue() const;
};

}  // namespace brevanta
