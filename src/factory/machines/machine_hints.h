#pragma once

#include "engine/scene/object.h"

namespace brevanta {

class FactoryMachine;

/// The ways in which the tutorial draws the player's eye to a machine, and watches its store.
class MachineHints : public Component {
public:
    explicit MachineHints(FactoryMachine& machine);

    void TutorialShowCollectHint();
    /// Ten seconds from now the upgrade arrow begins to pulse.
    void TutorialShowUpgradeHint();
    void TutorialShowResultFx();
    /// Lets the tutorial go on once the store holds `value`.
    void TutorialCheckCollectValue(double value);

    /// Stops the pulse, if it is on.
    void EndUpgradeHint();

    Handle<Object> tutorialHint;
    /// May be empty.
    Handle<Object> tutorialResultFx;
    /// The glow on the upgrade button that goes with the pulse.
    Handle<Object> upgradeGlow;
    bool tutorialUpgradeHint = false;

private:
    void OnUpdate() override;

    Handle<FactoryMachine> machine_;
    /// Set while it pulses.
    Handle<Object> upgradeArrow;
    int tutorialCollectTapCount = 0;
};

}  // namespace brevanta
