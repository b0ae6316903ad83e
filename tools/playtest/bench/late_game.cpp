/*
 * Builds a player record far into the game and writes it as the JSON save in a data folder.
 * LatePlayer fills in the progress and embeds the order from CraftedDelivery. Both the boosters
 * and the order end at one moment, counted from the given time, so the same time and tables lead
 * to the same save.
 */
#include "playtest/bench/late_game.h"

#include <fstream>

#include <fmt/core.h>

#include "core/record/document.h"
#include "core/record/player_data.h"
#include "engine/engine.h"
#include "room/room_table.h"

namespace brevanta::playtest {
namespace {

// In seconds, 14400 in all. It must exceed the game time played from the save, or boosters and the
// order run out on the way.
constexpr double kLongTime = 4 * 3600;

FactoryOrderData CraftedDelivery(const RoomLayout& room, const std::string& deadline) {
    FactoryOrderData order;
    order.id = kDeliveryIdBase + 50;
    order.customerId = 1;
    order.coin = 5e11;
    order.roomName = room.name;
    order.shipping = true;
    order.finishTimer = deadline;
    order.timeToFinish = kLongTime;
    // The room's first order must list at least kMostTasks pieces, since first() does not check
    // the length.
    for (const int piece : std::span(room.orders.front().pieces).first(kMostTasks)) {
        FactoryOrderTaskData& task = order.factoryOrderTaskDatas.emplace_back();
        task.itemRealId = room.RealId(piece);
        task.itemId = fmt::format("{}({})", task.itemRealId, order.theme);
        // Every task is marked as done, so the order needs no more materials.
        task.finished = true;
    }
    return order;
}

PlayerData LatePlayer(DateTime now) {
    // An absolute time in the save's text form, unlike timeToFinish, which is a duration.
    const std::string later = now.AddSeconds(kLongTime).ToString();
    PlayerData player;
    player.tutorialStep = 1000;
    player.canGenerateOrder = player.activeAchievement = player.rated = true;
    // No level-up comes between.
    player.level = 1000;
    // One short of the last prestige, so that there is still one to reach.
    player.prestigeCount = kLastPrestige - 1;
    player._levelMainHouse = kRoomStyleCount;
    player.houseValue.value = 1e7;
    player.gold.value = 4e12;
    player.gem.value = 450;

    player.machineStorage.unlocked.fill(true);
    player.machineStorage.level = {400, 375, 350, 325, 300, 275, 250, 225};
    for (int upgrade = 1; upgrade <= kFactoryUpgradeCount; ++upgrade)
        player.FactoryUpgradeLevel(upgrade).value = 15;
    player.usingBoosters = {{.timeRemaining = later, .id = "Booster_1.5", .x = 5},
                            {.timeRemaining = later, .id = "Booster_3.3", .x = 2},
                            {.timeRemaining = later, .id = "Booster_4.4", .x = 10}};
    player.waitingRandOrder = kMostPickupOrders;
    // Reads the room table through Current, so an Engine must exist by now.
    player.factoryOrderDatas = {CraftedDelivery(Current<RoomTable>().rooms.back(), later)};
    // The first map slot holds a copy of the taken order, with the same id.
    player.mapOrderData.order1Data = player.factoryOrderDatas.front();
    player.currentInListOrder = 1;
    return player;
}

}  // namespace

void WriteLateGame(const std::filesystem::path& dataFolder, DateTime now) {
    // Lives until the function returns, because LatePlayer looks up its room while the save is
    // being written.
    const Engine forItsTables({.virtualLaunch = now});
    // An output stream creates the file but not its folders.
    std::filesystem::create_directories(dataFolder / "DataGame");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a game can load it.
    std::ofstream(dataFolder / "DataGame" / "PlayerData.json") << ToDocument(LatePlayer(now));
}

}  // namespace brevanta::playtest
