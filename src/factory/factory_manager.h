#pragma once

#include <array>

#include "core/record/player_data.h"
#include "core/single_instance.h"

namespace brevanta {

class FactoryMachine;
class FactoryUpgrade;
class PresentReward;

/// Where everyone finds the machines and the factory upgrades that stand on the map.
class FactoryManager : public SingleInstance<FactoryManager> {
public:
    /// By material number, from 1.
    [[nodiscard]] FactoryMachine& Machine(int materialID) const;

    void ShowX2X5Fx() { x25Fx->SetActive(true); }
    void HideX2X5Fx() { x25Fx->SetActive(false); }
    void ShowPresentRewardPopup() { presentsRewardPopup->SetActive(true); }

    PerMaterial<Handle<FactoryMachine>> factoryMachines;
    std::array<Handle<FactoryUpgrade>, kFactoryUpgradeCount> factoryUpgrades;
    /// Shown while the x2 or the x5 reward runs.
    Handle<Object> x25Fx;
    Handle<PresentReward> presentReward;
    Handle<Object> presentsRewardPopup;

private:
    void OnStart() override { StartRoutine(FollowVideoBoosts()); }

    Routine FollowVideoBoosts();
};

}  // namespace brevanta
