#pragma once

#include <optional>
#include <string>

#include "core/record/player_data.h"
#include "core/single_instance.h"
#include "platform/cloud_service.h"

namespace brevanta {

/// Keeps the player record in the cloud, under the player's social-network id. After every login it settles
/// which of the two records holds, asking the player through the `RestorePrompt` when it must.
class PlayFabLogin : public SingleInstance<PlayFabLogin> {
public:
    /// A login that times out is tried again, without end.
    void LoginWithFBID();
    /// Fetches the cloud record and settles which holds.
    void GetUserData();

    // These do nothing until the login has succeeded.
    void UpdateName();
    void UpdateAvatar();
    /// Sends the record as it is now.
    void UpdateDataToServer(int skip = 0);

    /// Replaces the record by the cloud record that was last fetched, and loads the factory anew.
    void UpdateDataLocal();

    /// Whether this machine has a network besides loopback.
    [[nodiscard]] static bool HasInternetConnection();

    /// From now on this install uploads whenever focus is lost, and yields to another's record unasked.
    static void AllowSync();

private:
    void OnInstanceCreate() override;
    void OnStart() override { StartRoutine(Login()); }
    Routine Login();

    void OnLoginSuccess(const std::string& accountId);
    void OnLoginFailure(const CloudFailure& failure);
    void SettleConflict(const CloudService::Entries& entries);
    void KeepLocal();
    static void SetUserData(std::string text);

    std::optional<PlayerData> _playerData;
};

}  // namespace brevanta
