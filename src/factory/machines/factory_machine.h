#pragma once

#include <string>

#include "engine/scene/component.h"
#include "factory/machines/machine_collector.h"
#include "factory/machines/machine_hints.h"
#include "factory/machines/machine_production.h"
#include "factory/machines/machine_purchase.h"
#include "factory/machines/machine_rules.h"

namespace brevanta {

class Skeleton;

/// One of the eight machines on the map. It knows its level and what follows from it, and leads to the
/// components beside it that do its work. Its object is inactive until it is bought.
class FactoryMachine : public Component {
public:
    explicit FactoryMachine(int material) : materialID(material) {}

    [[nodiscard]] const MachineDesign& Design() const { return Machines().Design(materialID); }
    [[nodiscard]] MachineRules Rules() const;
    /// What it has made and the player has not yet collected.
    [[nodiscard]] double& Store() const;

    [[nodiscard]] float GetTimeDuration(int level) const { return Rules().CycleSeconds(level); }
    [[nodiscard]] float GetCurrentDuration() const { return GetTimeDuration(currentLevel); }
    [[nodiscard]] float GetNextDuration() const { return GetTimeDuration(currentLevel + 1); }
    [[nodiscard]] float GetCurrentDurationClamp1() const { return GetTimeDuration(LevelClamp1()); }

    [[nodiscard]] double GetRevenue(int level) const;
    [[nodiscard]] double GetCurrentRevenue() const { return GetRevenue(currentLevel); }
    [[nodiscard]] double GetNextRevenue() const { return GetRevenue(currentLevel + 1); }
    [[nodiscard]] double GetCurrentRevenueClamp1() const { return GetRevenue(LevelClamp1()); }

    [[nodiscard]] double GetRevenueNonBooster(int level) const { return Rules().PlainOutput(level); }
    [[nodiscard]] double GetCurrentRevenueNonBooster() const { return GetRevenueNonBooster(currentLevel); }
    [[nodiscard]] double GetNextRevenueNonBooster() const { return GetRevenueNonBooster(currentLevel + 1); }
    [[nodiscard]] double GetCurrentRevenueNonBoosterClamp1() const {
        return GetRevenueNonBooster(LevelClamp1());
    }

    [[nodiscard]] double GetUpgradeCost(int level) const { return Rules().UpgradeCost(level); }
    [[nodiscard]] double GetCurrentUpgradeCost() const { return GetUpgradeCost(currentLevel); }
    [[nodiscard]] bool IsCanHaveGoldToUpgrade() const;

    [[nodiscard]] std::string GetSkinName() const { return Design().SkinAt(currentLevel); }
    [[nodiscard]] int GetNextSpriteLevel() const { return Rules().NextMilestoneLevel(currentLevel); }
    [[nodiscard]] int GetPrevSpriteLevel() const { return Rules().PreviousMilestoneLevel(currentLevel); }

    int materialID;
    /// 0 until it is bought.
    int currentLevel = 0;
    /// May be empty.
    Handle<Skeleton> skeleton;

    Handle<MachineProduction> production;
    Handle<MachineCollector> collector;
    Handle<MachinePurchase> purchase;
    Handle<MachineHints> hints;

private:
    void OnCreate() override;

    [[nodiscard]] int LevelClamp1() const { return currentLevel == 0 ? 1 : currentLevel; }
};

}  // namespace brevanta
