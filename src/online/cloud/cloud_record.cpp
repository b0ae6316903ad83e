#include "online/cloud/cloud_record.h"

#include "core/record/document.h"
#include "core/storage/migration.h"

namespace brevanta {

std::optional<PlayerData> ReadCloudRecord(std::string_view text) try {
    auto record = FromDocument<PlayerData>(text);
    // Any JSON object reads as a new player's record, but only a real one names its install.
    if (record.uniqueID.empty()) return std::nullopt;
    Migrate(record);
    return record;
} catch (const UnreadableDocument&) {
    return std::nullopt;
}

PlayerData RestoredFromCloud(PlayerData cloud, const PlayerData& local) {
    cloud.goldByte = local.goldByte;
    cloud.goldPerSecond = local.goldPerSecond;
    cloud.doubleSpeed = local.doubleSpeed;
    cloud.doubleCoin = local.doubleCoin;
    cloud.roomOfflineTime = local.roomOfflineTime;
    cloud.avatarUrl = local.avatarUrl;
    cloud.invitedFriends = local.invitedFriends;
    cloud.machineStorage.temperatures = local.machineStorage.temperatures;
    cloud.machineStorage.tempSmokes = local.machineStorage.tempSmokes;
    return cloud;
}

}  // namespace brevanta
