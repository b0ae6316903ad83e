#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/analytics/tracking_events.h"
#include "core/progression.h"
#include "core/record/player_data.h"
#include "core/service.h"
#include "core/single_instance.h"
#include "core/tracking_service.h"
#include "engine/base/event.h"

namespace brevanta {

/// The hub: the one component that lives from the first scene to the end of the run. When it is enabled it
/// creates the services and loads the player record; after that it counts the play time and says when to
/// save.
class ServiceCenter : public SingleInstance<ServiceCenter, Lifespan::Run> {
public:
    static constexpr const auto& prestigeSteps = progression::kPrestigeSteps;
    static constexpr const auto& prestigeGolds = progression::kPrestigeGolds;
    static constexpr const auto& prestigeMachineXs = progression::kPrestigeMachineXs;

    ServiceCenter() = default;
    ServiceCenter(const ServiceCenter&) = delete;

    /// The first service that is a T, or null. It lasts as long as the hub.
    template <class T>
    [[nodiscard]] T* GetService() const {
        for (const auto& service : services) {
            if (T* found = dynamic_cast<T*>(service.get())) return found;
        }
        return nullptr;
    }

    /// A new identifier for an install.
    [[nodiscard]] static std::string GenerateId();

    // Each save takes the record as it is now. The first three write in the background; the other two return
    // when they have written, and say whether that worked.
    void IESave();
    void IESavePlanB();
    void ThreadSavePlanB() { IESavePlanB(); }
    bool Save();
    bool SavePlanB();

    /// Gives the record all that `backup` holds.
    void RestorePlanB(const PlayerData& backup);

    /// Notes the present as the moment the factory stopped, unless an earlier one is still to be paid for.
    void StampFactoryOfflineTimer();

    /// Sends an event to the analytics services. Every "." of the name goes out as "_".
    void AnalyticTracking(std::string_view eventName);
    void AnalyticTracking(TRACKINGEVENTS event) { AnalyticTracking(EventName(event)); }
    void AnalyticTracking(TUTORIALTRACKINGEVENTS event) { AnalyticTracking(EventName(event)); }

    /// The player has pressed a notification's button.
    void OnAction(const std::string& identifier);

    // The progression rules, applied to the record. None of them tells the tracking service.
    int CalculateHouseValueLevel(double value);
    [[nodiscard]] int GetCurrentHouseValueLevel() const { return playerData->houseValue.level; }
    [[nodiscard]] float GetHouseValueProgress(double value) const;
    [[nodiscard]] double GetCurrentMinHouseValue() const { return currentMinHouseValue; }
    [[nodiscard]] double GetCurrentMaxHouseValue() const { return currentMaxHouseValue; }
    [[nodiscard]] static double GetHouseValueFromMachine(int machineId, int machineLevel);
    void AddHouseValueFromMachine(int machineId, int machineLevel);
    void AddHouseValueFromGarden(int gardenUpgradeId, int gardenUpgradeLevel);

    [[nodiscard]] bool IsLevelUp() const { return GetLevelUp() > 0; }
    [[nodiscard]] int GetLevelUp() const { return playerData->houseValue.level - playerData->level; }
    void ResetLevelUp() { playerData->level = playerData->houseValue.level; }

    [[nodiscard]] float GetCurrentFactoryUpgrade1Value() const;
    [[nodiscard]] float GetNextFactoryUpgrade1Value() const;
    [[nodiscard]] float GetCurrentFactoryUpgrade2Value() const;
    [[nodiscard]] float GetNextFactoryUpgrade2Value() const;
    [[nodiscard]] float GetCurrentFactoryUpgrade4Value() const;
    [[nodiscard]] float GetNextFactoryUpgrade4Value() const;

    [[nodiscard]] int GetFameCountInCurrentPrestige() const;
    [[nodiscard]] int GetCurrentPrestigeStep() const;
    [[nodiscard]] bool IsFameEnoughInPrestige(int prestige) const;

    int CalculateExpLevel(double exp);
    [[nodiscard]] double GetCurrentExp() const { return currentExp; }
    [[nodiscard]] double GetCurrentMaxExp() const { return currentMaxExp; }
    [[nodiscard]] int GetCurrentLevel() const { return currentLevel; }
    [[nodiscard]] float GetExpProgress() const { return progression::Progress(currentExp, currentMaxExp); }

    /// One object from start-up to the end of the run, shared with the stored-data service. Assign to it;
    /// never point it at another.
    std::shared_ptr<PlayerData> playerData;

    // The amounts that the top bar shows while it rolls towards the real ones.
    double tempGold = 0;
    int tempGem = 0;

    bool IsFocus = true;

    double currentMinHouseValue = 0;
    double currentMaxHouseValue = 0;
    int currentHouseValueLevel = 1;

    /// `Save` is about to write.
    Event<> OnSavingEvent;
    /// Focus is being lost, and this install may upload its record.
    Event<> cloudUploadDue;
    /// The backup copy has been restored, and with it this step of the tutorial.
    Event<int> tutorialStepRestored;
    /// The player has taken up the daily reminder's offer. The factory listens, to give the booster.
    Event<> notificationRewardDue;

private:
    static constexpr float kFirstBackupDelay = 5;
    static constexpr float kBackupPeriod = 10;

    void OnInstanceCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void OnInstanceDestroy() override;
    void OnSceneChanged();

    void StartUp();
    void InitServices();
    void InitData();
    void AddHouseValue(double gain);

    std::vector<std::unique_ptr<IService>> services;
    /// Seconds of play until the next backup copy.
    float fTimer = kFirstBackupDelay;
    bool IsFirstScene = true;

    double currentExp = 0;
    double currentMaxExp = 0;
    int currentLevel = 1;
};

// Short ways to what nearly every component needs. Asking before the hub has started up is a fault.
PlayerData& Player();
TrackingService& Tracking();

}  // namespace brevanta
