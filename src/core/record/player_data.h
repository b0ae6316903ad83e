#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/record/order_data.h"
#include "core/record/player_parts.h"

namespace brevanta {

inline constexpr int kLastPrestige = 9;
inline constexpr int kOfferCount = 8;
inline constexpr int kFactoryUpgradeCount = 4;

/// The whole saved state of one player. It is a plain value: copy it, compare it, assign to it. The live one
/// is `Player()`, which everyone reads and changes in place. Fields that end in "Timer" and hold text are
/// time texts (time_text.h). Some fields are read by nothing, and only kept because they are part of the
/// document.
struct PlayerData : ITracking {
    /// The level of factory upgrade 1 to `kFactoryUpgradeCount`; any other number throws.
    IntTracking& FactoryUpgradeLevel(int number);

    double version = 0;
    /// The house-value level for which the level-up reward was last granted.
    int level = 1;
    HouseValue houseValue;
    Gold gold;
    IntTracking gem;
    double exp = 0;
    std::optional<std::vector<std::uint8_t>> goldByte;
    std::string goldPerSecond;
    float doubleSpeed = 0;
    float doubleCoin = 0;
    /// Seconds spent in a room that the factory has yet to pay for.
    float roomOfflineTime = 0;

    // The player on the social network and in the cloud.
    std::string fbid;
    std::string playerName;
    std::string avatarUrl;
    std::string playfabId;

    /// The moment the factory was left; not set while it runs.
    std::string factoryOfflineTimer;
    bool isViewOrder = false;
    bool canGenerateOrder = false;
    bool activeAchievement = false;
    bool hasStarter = false;
    bool hasSpecial = false;
    bool tutorialLevel5 = false;
    bool rated = false;
    bool starterPackFinish = false;
    bool isSubscription = false;
    /// A delivery order was claimed when the fame for the next prestige step was already complete.
    bool isOverPrestige = false;

    int currentRoom = 1;
    int tutorialStep = 1;
    int latestMissionId = 0;
    int dailyOrderCount = 0;
    int lastDay = -1;
    // The ids of the last delivery order and the last pickup order that were made.
    int prevOrderId = kDeliveryIdBase;
    int prevRandOrderId = 0;
    int totalOrderFinish = 0;
    /// The id of the delivery order that is being finished in its room.
    int currentSelectOrder = 0;
    /// Delivery orders claimed on the present map.
    int currentMapOrder = 0;
    /// The map slot of the taken delivery order; 0 or -1 when there is none.
    int currentInListOrder = -1;
    /// From 0 to `kLastPrestige`.
    int prestigeCount = 0;
    int totalAchievement = 0;
    /// Pickup orders that wait for a place in the queue.
    int waitingRandOrder = 0;
    int totalPerfectOrder = 0;
    int starterPackShowCount = 0;
    /// Timed offers reached so far. It goes on rising beyond the end of `offerBought`.
    int offerCount = 0;
    /// Multiplies the value of orders.
    double prestigeX = 1;
    /// Seconds of play with focus. Of two stored copies, that with more is the newer.
    double onscreenTimer = 0;
    /// The install that made the record.
    std::string uniqueID;
    int fameCount = 0;

    // Time texts.
    std::string tutorialDoneTimer;
    std::string x2Timer;
    std::string x5Timer;
    std::string nextXTimer;
    std::string nextGiftTimer;
    std::string starterPackTimer;
    std::string starterPack1Timer;
    std::string starterPack2Timer;
    std::string nextStarterPackTimer;
    std::string nextFreeGemNotice;
    std::string lastRewardSubcription;
    std::string nextExpiredSubscription;
    std::string nextOfferTimer;

    std::array<bool, kOfferCount> offerBought{};
    IntTracking factoryUpgrade1Level;
    IntTracking factoryUpgrade2Level;
    IntTracking factoryUpgrade3Level;
    IntTracking factoryUpgrade4Level;
    MaterialData material;
    MachineStorage machineStorage;
    std::vector<std::string> invitedFriends;
    /// The delivery order that has been taken, if any.
    std::vector<FactoryOrderData> factoryOrderDatas;
    /// The queue of pickup orders.
    std::vector<FactoryOrderData> randOrderDatas;
    std::vector<BoosterData> haveBoosters;
    std::vector<BoosterData> usingBoosters;
    std::vector<AchievementData> achievements;
    MapOrderData mapOrderData;
    QuestData questData;

    bool specialPackFinish = false;
    std::string nextSpecialPackTimer;
    std::string specialPackTimer;
    std::string specialPack1Timer;
    std::string specialPack2Timer;
    int specialPackShowCount = 0;

    std::array<DetailForestElementStat, kSceneryCount> _listDetailForestElementStat{
        {{0}, {1}, {2}, {3}, {4}, {5}}};
    int _levelMainHouse = 1;
    /// The store's ids of the latest purchases whose grant this record holds.
    RareList<std::string> grantedPurchases;

    BREVANTA_RECORD(PlayerData, version, level, houseValue, gold, gem, exp, goldByte, goldPerSecond,
                    doubleSpeed, doubleCoin, roomOfflineTime, fbid, playerName, avatarUrl, playfabId,
                    factoryOfflineTimer, isViewOrder, canGenerateOrder, activeAchievement, hasStarter,
                    hasSpecial, tutorialLevel5, rated, starterPackFinish, isSubscription, isOverPrestige,
                    currentRoom, tutorialStep, latestMissionId, dailyOrderCount, lastDay, prevOrderId,
                    prevRandOrderId, totalOrderFinish, currentSelectOrder, currentMapOrder,
                    currentInListOrder, prestigeCount, totalAchievement, waitingRandOrder, totalPerfectOrder,
                    starterPackShowCount, offerCount, prestigeX, onscreenTimer, uniqueID, fameCount,
                    tutorialDoneTimer, x2Timer, x5Timer, nextXTimer, nextGiftTimer, starterPackTimer,
                    starterPack1Timer, starterPack2Timer, nextStarterPackTimer, nextFreeGemNotice,
                    lastRewardSubcription, nextExpiredSubscription, nextOfferTimer, offerBought,
                    factoryUpgrade1Level, factoryUpgrade2Level, factoryUpgrade3Level, factoryUpgrade4Level,
                    material, machineStorage, invitedFriends, factoryOrderDatas, randOrderDatas, haveBoosters,
                    usingBoosters, achievements, mapOrderData, questData, specialPackFinish,
                    nextSpecialPackTimer, specialPackTimer, specialPack1Timer, specialPack2Timer,
                    specialPackShowCount, _listDetailForestElementStat, _levelMainHouse, grantedPurchases);
};

/// Brings every count, index and amount into the range that the game relies on. Reading a document ends with
/// this; a record that play has produced is left as it is.
void Repair(PlayerData& player);

}  // namespace brevanta
