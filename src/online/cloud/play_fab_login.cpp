/*
 * Logs in to the cloud with the player's fbid, fetches the stored record and settles whether it or
 * the local one holds. Control runs through callbacks: a login leads to OnLoginSuccess, which
 * starts the fetch, and the fetch leads to SettleConflict, which uploads, restores or asks.
 * _playerData keeps the last readable cloud record between that fetch and the player's answer.
 * Uploads also run whenever cloudUploadDue fires.
 */
#include "online/cloud/play_fab_login.h"

#include "core/preference_keys.h"
#include "core/record/document.h"
#include "core/scene_names.h"
#include "core/service_center.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "online/cloud/cloud_record.h"
#include "online/cloud/restore_prompt.h"
#include "online/plain_text.h"
#include "online/while_alive.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_address.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

constexpr const char* kRecordKey = "PlayerData";
constexpr std::chrono::milliseconds kRequestTimeout{10000};
constexpr double kReloginDelay = 10;
constexpr int kLongestDisplayName = 25;

CloudService& Cloud() {
    return Current<CloudService>();
}

bool HasAccount() {
    // Both are needed: the session for the request and the stored id to show that a login has once
    // succeeded.
    return Cloud().IsLoggedIn() && !Player().playfabId.empty();
}

void LogReport(const CloudFailure& failure) {
    Log::Error("{}", failure.Report());
}

void TakeRecord(const PlayerData& cloud) {
    PlayerData& player = Player();
    // The merged record is built in full before the assignment, so the local fields are still
    // there to be read from the old one.
    player = RestoredFromCloud(cloud, player);

    // The hub and the tutorial hold values of their own, which would otherwise still be those of
    // the replaced record.
    ServiceCenter& hub = *ServiceCenter::Instance();
    hub.CalculateHouseValueLevel(player.houseValue.value);
    hub.tempGold = player.gold.value;
    hub.tempGem = player.gem.value;
    if (const auto tutorial = TutorialManager::Instance()) tutorial->tutorialStep = player.tutorialStep;
}

}  // namespace

void PlayFabLogin::LoginWithFBID() {
    Log::Info("Cloud login with {}", Player().fbid);
    if (Cloud().titleId.empty()) Cloud().titleId = Current<Settings>().cloudTitleId;
    Cloud().requestTimeout = kRequestTimeout;
    Cloud().LoginWithCustomId(Player().fbid, WhileAlive(*this, &PlayFabLogin::OnLoginSuccess),
                              WhileAlive(*this, &PlayFabLogin::OnLoginFailure));
}

void PlayFabLogin::GetUserData() {
    Log::Info("Get user data");
    Cloud().GetUserData(Player().playfabId, WhileAlive(*this, &PlayFabLogin::SettleConflict), LogReport);
}

void PlayFabLogin::UpdateName() {
    if (!HasAccount() || Player().playerName.empty()) return;
    // The limit counts UTF-16 units, in which a character outside the Basic Multilingual Plane,
    // such as most emoji, takes two of the 25.
    Cloud().UpdateDisplayName(
        CutToUtf16Units(Player().playerName, kLongestDisplayName),
        [] { Log::Info("User DisplayName updated"); }, LogReport);
}

void PlayFabLogin::UpdateAvatar() {
    if (!HasAccount() || Player().fbid.empty()) return;
    // The id is encoded so that a slash or question mark in it cannot change the path.
    const std::string address =
        fmt::format("{}/{}/picture?type=square&height=320&width=320", Current<Settings>().socialGraphAddress,
                    PercentEncoded(Player().fbid));
    Cloud().UpdateAvatarUrl(
        address, [] { Log::Info("User Avatar updated"); }, LogReport);
}

void PlayFabLogin::UpdateDataToServer(int /*skip*/) {
    Log::Info("Update data to server");
    if (!HasAccount()) return;
    // All in this frame: play must not change the record meanwhile, and at quitting no other frame comes.
    Log::Info("[Async] Uploading data to server.");
    std::string text = ToDocument(Player());
    Log::Info("[Async] Serialized data for upload.");
    // The length has to be read before the text is moved away.
    Log::Info("[Async] Uploading data length: {}", text.size());
    SetUserData(std::move(text));
    Log::Info("[Async] Uploaded data to server.");
}

void PlayFabLogin::UpdateDataLocal() {
    Log::Info("update data local");
    if (!_playerData) return;
    // Now, in case the game is closed, and again when the old scene can no longer write into the record.
    TakeRecord(*_playerData);
    // The callback owns a copy, so a fetch that replaces _playerData during the load does not
    // change what is applied.
    Current<Scenes>().Load(scene::kFactory, [cloud = *_playerData] { TakeRecord(cloud); });
}

bool PlayFabLogin::HasInternetConnection() {
    return IsNetworkReachable();
}

void PlayFabLogin::AllowSync() {
    Current<Preferences>().SetInt(preference::kCanSync, 1);
}

void PlayFabLogin::OnInstanceCreate() {
    ServiceCenter::Instance()->cloudUploadDue.Add(*this, [this] { UpdateDataToServer(); });
}

Routine PlayFabLogin::Login() {
    co_yield NextFrame{};
    if (!Player().fbid.empty()) LoginWithFBID();
}

void PlayFabLogin::OnLoginSuccess(const std::string& accountId) {
    Log::Info("Logged in to the cloud account {}", accountId);
    // An id already in the record is kept. It must be set before the calls below, since
    // GetUserData sends it and the other two do nothing without it.
    if (Player().playfabId.empty()) Player().playfabId = accountId;
    GetUserData();
    UpdateName();
    UpdateAvatar();
}

void PlayFabLogin::OnLoginFailure(const CloudFailure& failure) {
    Log::Info("The cloud login failed");
    Log::Warning("Something went wrong with your first API call.  :(");
    // A timeout is recognised by this exact word in the message, capital included. Other failures
    // are only logged, with no new attempt.
    if (failure.message.find("Timeout") != std::string::npos) {
        Log::Info("Timeout. Try to relogin after 10s.");
        CallAfter(Seconds{kReloginDelay}, [this] {
            Log::Info("Timeout. Try to relogin now.");
            LoginWithFBID();
        });
    }
    Log::Info("Here's some debug information:");
    Log::Info("{}", failure.message);
    LogReport(failure);
}

void PlayFabLogin::SettleConflict(const CloudService::Entries& entries) {
    const auto entry = entries.find(kRecordKey);
    // With nothing stored under the key there is no conflict, and the local record becomes the
    // first upload.
    if (entry == entries.end()) return KeepLocal();

    Log::Info("Try to parse player data from server. This is safe work.");
    std::optional<PlayerData> cloud = ReadCloudRecord(entry->second);
    // An unreadable entry settles nothing: it is not overwritten from here, and an earlier
    // _playerData stays.
    if (!cloud) return;
    _playerData = std::move(cloud);

    // The same uniqueID means that the cloud record came from this install, so the local one wins
    // whatever the levels are. A different one is taken unasked if syncing was allowed before;
    // otherwise the player decides.
    if (_playerData->uniqueID == Player().uniqueID) {
        KeepLocal();
    } else if (Current<Preferences>().GetInt(preference::kCanSync) != 0) {
        AllowSync();
        UpdateDataLocal();
    } else if (const auto prompt = RestorePrompt::Instance()) {
        // The answer comes later, through UpdateDataLocal or UpdateDataToServer, which is why the
        // record is already stored above.
        prompt->Ask(_playerData->houseValue.level);
    }
    Log::Info("End parse player data from server. This is safe work.");
}

void PlayFabLogin::KeepLocal() {
    AllowSync();
    UpdateDataToServer();
}

void PlayFabLogin::SetUserData(std::string text) {
    Cloud().UpdateUserData(
        kRecordKey, std::move(text), [] { Log::Info("Successfully updated user data"); }, LogReport);
}

}  // namespace brevanta
