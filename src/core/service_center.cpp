/*
 * Runs the hub from start-up to quitting: it creates the services, loads the record, counts play
 * time and triggers the saves. A full save goes through the services that implement
 * IDataPersistence, while a backup takes only the player record. Code that runs after start-up
 * dereferences playerData unchecked, so OnEnable disables the hub when no record was loaded.
 */
#include "core/service_center.h"

#include <stdexcept>
#include <utility>

#include "core/preference_keys.h"
#include "core/record/time_text.h"
#include "core/reminders.h"
#include "core/storage/backup.h"
#include "core/storage/data_provider_service.h"
#include "core/storage/identity.h"
#include "core/storage/migration.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"

namespace brevanta {
namespace {

constexpr const char* kRecordName = "PlayerData";

// The record is set only after the services' Init calls, so on the first start-up a service that
// asks for Player() or Tracking() inside Init gets this exception.
ServiceCenter& StartedHub() {
    const Handle<ServiceCenter> hub = ServiceCenter::Instance();
    if (!hub || !hub->playerData) throw std::logic_error("The hub has not started up");
    return *hub;
}

}  // namespace

PlayerData& Player() {
    return *StartedHub().playerData;
}

TrackingService& Tracking() {
    return *StartedHub().GetService<TrackingService>();
}

std::string ServiceCenter::GenerateId() {
    return NewInstallId();
}

void ServiceCenter::IESave() {
    std::vector<IDataPersistence*> persistent;
    for (const auto& service : services) {
        if (auto* found = dynamic_cast<IDataPersistence*>(service.get())) persistent.push_back(found);
    }
    StartFullSave(persistent);
}

void ServiceCenter::IESavePlanB() {
    StartBackupSave(*playerData);
}

bool ServiceCenter::Save() {
    // Raised first, so that what listeners write to the record is part of the save.
    OnSavingEvent.Raise();
    bool isSaved = true;
    for (const auto& service : services) {
        // With &= a failed service does not keep the later ones from being saved, as a
        // short-circuiting && would.
        if (auto* persistent = dynamic_cast<IDataPersistence*>(service.get()))
            isSaved &= persistent->SaveAll();
    }
    return isSaved;
}

bool ServiceCenter::SavePlanB() {
    return SaveBackupNow(*playerData);
}

void ServiceCenter::RestorePlanB(const PlayerData& backup) {
    RestoreBackup(backup, *playerData);
    tutorialStepRestored.Raise(playerData->tutorialStep);
}

void ServiceCenter::StampFactoryOfflineTimer() {
    // An earlier stamp stands: set at 10:00 and asked again at 12:00, it stays 10:00, so no
    // offline time is lost.
    if (IsTimeSet(playerData->factoryOfflineTimer)) return;
    playerData->factoryOfflineTimer = TimeNow();
    Current<Preferences>().SetString(preference::kFactoryOfflineTimer, playerData->factoryOfflineTimer);
}

void ServiceCenter::OnEnable() {
    // Enabling the hub again with a record in place must not load a second one over it.
    if (!playerData) Guarded("the hub's start-up", [this] { StartUp(); });
    // With no record there is nothing to play with, and nothing that may be saved.
    if (!playerData) SetEnabled(false);
}

void ServiceCenter::OnUpdate() {
    if (!IsFocus) return;
    const float delta = Current<Clock>().Delta();
    playerData->onscreenTimer += delta;
    // Only time in focus counts. The first backup comes after about 5 seconds and later ones about
    // every 10; the timer is reset, not topped up, so one very long frame causes one backup.
    fTimer -= delta;
    if (fTimer > 0) return;
    fTimer = kBackupPeriod;
    IESavePlanB();
}

void ServiceCenter::OnFocus(bool hasFocus) {
    IsFocus = hasFocus;
    if (hasFocus) return CancelReminders();

    // The scene's components have heard of it before us, so what they wrote is part of this save.
    fTimer = kBackupPeriod;
    Preferences& preferences = Current<Preferences>();
    // Raised before IESave, so changes that listeners make at once are still in the record when
    // the save starts.
    if (preferences.GetInt(preference::kCanSync) == 1) cloudUploadDue.Raise();
    IESave();
    preferences.Flush();
    ScheduleReminders(Current<Clock>().Now());
}

void ServiceCenter::OnQuit() {
    AnalyticTracking(TRACKINGEVENTS::Quit_Game);
    if (IsTimeSet(playerData->factoryOfflineTimer)) return;

    // No scene stamped the save on losing focus, and the preferences' stamp is read only with the backup.
    StampFactoryOfflineTimer();
    IESave();
}

void ServiceCenter::OnInstanceDestroy() {
    Log::Info("Dont Save on destroy");
}

void ServiceCenter::OnSceneChanged() {
    // Skips the first scene change and clears the flag in the same step; later changes save.
    if (std::exchange(IsFirstScene, false)) return;
    Log::Info("Save on switch scene");
    IESavePlanB();
    IESave();
}

void ServiceCenter::StartUp() {
    // A start-up that failed halfway may run again at the next enabling, and must not leave its
    // services in the list twice.
    services.clear();
    services.push_back(std::make_unique<DataProviderService>());
    services.push_back(std::make_unique<TrackingService>());
    InitServices();
    InitData();
    // The top bar's amounts start at the loaded ones, so they do not roll up from 0.
    tempGold = playerData->gold.value;
    tempGem = playerData->gem.value;
    Current<Scenes>().changed.Add(*this, [this](const std::string&) { OnSceneChanged(); });
}

void ServiceCenter::InitServices() {
    for (const auto& service : services) service->Init();
}

void ServiceCenter::InitData() {
    IDataService& data = *GetService<IDataService>();
    const DataOrigin origin = data.LoadSingleData<PlayerData>({kRecordName, kRecordName, kRecordName});
    playerData = data.GetSingleData<PlayerData>(kRecordName);

    EnsureInstallId(*playerData);
    if (origin == DataOrigin::SeedForUnreadableFile || IsBackupNewer(*playerData)) {
        // The backup is written into the existing object, so the pointer shared with the data
        // service stays valid.
        WithBackup([this](const PlayerData& backup) { RestorePlanB(backup); });
    }
    // Runs after a possible restore, so that a record taken from the backup is migrated too.
    Migrate(*playerData);
    CalculateHouseValueLevel(playerData->houseValue.value);
}

}  // namespace brevanta
