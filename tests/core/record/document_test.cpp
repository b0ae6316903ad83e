/*
 * Checks the text form of the player's record: the order of its keys, how each kind of value is
 * written, and what reading makes of text that is incomplete, out of range or damaged. Most tests
 * turn a record into text, or text into a record, and compare the result with a default or a fully
 * varied one. Reading has two outcomes: gaps and odd values are replaced by something valid, while
 * broken JSON and values of the wrong kind throw UnreadableDocument.
 */
#include "core/record/document.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/played_record.h"

namespace brevanta {
namespace {

using testing::HasSubstr;

PlayerData Read(std::string_view text) {
    return FromDocument<PlayerData>(text);
}

TEST(Document, HasItsKeysInOrder) {
    // The ordered kind of JSON keeps the keys as they stand in the text; the plain one would sort
    // them by name.
    const auto document = nlohmann::ordered_json::parse(ToDocument(PlayerData{}));
    std::string keys;
    for (const auto& entry : document.items()) keys += entry.key() + " ";

    EXPECT_EQ(document.size(), 83);
    EXPECT_EQ(
        keys,
        "version level houseValue gold gem exp goldByte goldPerSecond doubleSpeed doubleCoin "
        "roomOfflineTime fbid playerName avatarUrl playfabId factoryOfflineTimer isViewOrder "
        "canGenerateOrder activeAchievement hasStarter hasSpecial tutorialLevel5 rated starterPackFinish "
        "isSubscription isOverPrestige currentRoom tutorialStep latestMissionId dailyOrderCount lastDay "
        "prevOrderId prevRandOrderId totalOrderFinish currentSelectOrder currentMapOrder currentInListOrder "
        "prestigeCount totalAchievement waitingRandOrder totalPerfectOrder starterPackShowCount offerCount "
        "prestigeX onscreenTimer uniqueID fameCount tutorialDoneTimer x2Timer x5Timer nextXTimer "
        "nextGiftTimer starterPackTimer starterPack1Timer starterPack2Timer nextStarterPackTimer "
        "nextFreeGemNotice lastRewardSubcription nextExpiredSubscription nextOfferTimer offerBought "
        "factoryUpgrade1Level factoryUpgrade2Level factoryUpgrade3Level factoryUpgrade4Level material "
        "machineStorage invitedFriends factoryOrderDatas randOrderDatas haveBoosters usingBoosters "
        "achievements mapOrderData questData specialPackFinish nextSpecialPackTimer specialPackTimer "
        "specialPack1Timer specialPack2Timer specialPackShowCount _listDetailForestElementStat "
        "_levelMainHouse ");
}

TEST(Document, WritesEachKindOfValueInItsForm) {
    PlayerData player;
    // A whole number in a floating-point field is written with a point, as 150.0, unlike the
    // integer fields.
    player.gold.value = 150;
    player.exp = 1e21;
    // Written as 0.1, the shortest text for the float, and not with the digits it has as a double.
    player.doubleSpeed = 0.1f;
    // One order with one default task, so that the form of both can be seen; the list is empty by
    // default.
    player.randOrderDatas.push_back({.factoryOrderTaskDatas = {{}}});
    player.haveBoosters.emplace_back();
    player.achievements.emplace_back();
    player._listDetailForestElementStat[0]._time = DateTime::From(2026, 3, 2, 10).AddSeconds(0.25);
    const std::string document = ToDocument(player);

    // No spaces or line breaks between the values. This can be searched for because no string in
    // this record contains one.
    EXPECT_EQ(document.find_first_of(" \n"), document.npos);
    for (const char* part : {
             R"({"version":0.0,"level":1,"houseValue":{"value":0.0,"level":1},"gold":{"value":150.0},)"
             R"("gem":{"value":0},"exp":1.0e+21,"goldByte":null,"goldPerSecond":"","doubleSpeed":0.1,)",
             R"("machineStorage":{"unlocked":[false,false,false,false,false,false,false,false],)"
             R"("level":[0,0,0,0,0,0,0,0],"materials":[0.0,)",
             R"("factoryOrderDatas":[],"randOrderDatas":[{"id":0,"customerId":0,"coin":0.0,"gem":0,)"
             R"("houseValue":0,"roomName":"","theme":0,"shipping":false,"booster":"","description":"",)"
             R"("map":1,"finishTimer":"","timeToFinish":0.0,"factoryOrderTaskDatas":[{"itemId":"",)"
             R"("itemRealId":"","materials":[0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0],"finished":false,)"
             R"("timeDate":""}]}])",
             R"([{"timeRemaining":"","dRemainingSeconds":0.0,"type":1,"id":"","x":1,"directUse":false}])",
             R"([{"rewarded":0,"id":"","count":0.0}],"mapOrderData":{"timeRemaining":"","currentOrder":0,)"
             R"("vOrder1Position":{"x":0.0,"y":0.0,"z":0.0},)",
             R"("order3Data":null,"order1Cancelled":false,"order2Cancelled":false,"order3Cancelled":false},)"
             R"("questData":{"id":-1,"count":0,"rewarded":false})",
             R"([{"_index":0,"_time":"2026-03-02T10:00:00.25+00:00","stateDeitalForestElementEnum":0},)",
         }) {
        EXPECT_THAT(document, HasSubstr(part));
    }
}

TEST(Document, ReadsBackEveryField) {
    // Every field but `_index` is off its default, so one that is not written or not read back
    // makes the records differ.
    EXPECT_EQ(Read(ToDocument(PlayedRecord())), PlayedRecord());
}

TEST(Document, WhatJsonCannotHoldIsStillReadBack) {
    PlayerData player;
    player.gold.value = INFINITY;
    player.material.materials[2] = NAN;
    player.roomOfflineTime = INFINITY;
    player.playerName = "cut \xc3";
    const PlayerData read = Read(ToDocument(player));

    // Infinity becomes the largest value of the field's own type, which is why the float below has
    // another limit than this double.
    EXPECT_EQ(read.gold.value, std::numeric_limits<double>::max());
    EXPECT_EQ(read.material.materials[2], 0);
    EXPECT_EQ(read.roomOfflineTime, std::numeric_limits<float>::max());
    // The lone byte C3 begins a UTF-8 character that does not follow, and is replaced by U+FFFD.
    EXPECT_EQ(read.playerName, "cut \uFFFD");
}

TEST(Document, WhatIsMissingUnknownOrMeaninglessGivesTheDefault) {
    // Each text must give exactly the default record. Short or empty arrays are filled up, a wrong
    // `_index` is put right, and numbers outside a field's range fall back. Null entries disappear
    // from the lists, and so does the order that has nothing but an id.
    for (const char* text : {
             R"({})",
             R"({"newer": {"gold": 5}})",
             R"({"gold": null, "gem": {"value": null}, "fbid": null, "offerBought": null})",
             R"({"material": {"materials": []}, "_listDetailForestElementStat": [null, {"_index": 9}]})",
             R"({"haveBoosters": [null], "randOrderDatas": [null, {"id": 4}]})",
             R"({"mapOrderData": {"order1Data": {"factoryOrderTaskDatas": [null]}}})",
             R"({"prestigeCount": -1, "currentInListOrder": 4, "_levelMainHouse": 0, "offerCount": -8})",
             R"({"gold": {"value": -1}, "machineStorage": {"level": [-1]}, "questData": {"id": -9}})",
             R"({"_listDetailForestElementStat": [{"_time": "soon", "stateDeitalForestElementEnum": 3}]})",
         }) {
        EXPECT_EQ(Read(text), PlayerData{}) << text;
    }
}

TEST(Document, ArraysAndCountsAreBroughtIntoRange) {
    // Numbers beyond a limit are moved to it, where a negative count in the test before gave the
    // default. Fractions are cut off, so 7.9 gives 7.
    const PlayerData player = Read(R"({"prestigeCount": 1e99, "lastDay": -1e99, "gem": {"value": 7.9},
        "material": {"materials": [1, null, 3]}, "machineStorage": {"level": [1,2,3,4,5,6,7,8,9]},
        "factoryOrderDatas": [{"customerId": 11, "map": 0, "factoryOrderTaskDatas": [{},{},{},{},{},{},{}]}]})");

    EXPECT_EQ(player.prestigeCount, 9);
    EXPECT_EQ(player.lastDay, std::numeric_limits<int>::min());
    EXPECT_EQ(player.gem.value, 7);
    // The null becomes 0 in its place, so the 3 stays third, and the entries after it are filled
    // with 0.
    EXPECT_EQ(player.material.materials, (MaterialAmounts{1, 0, 3}));
    // Nine levels for eight places: the ninth is dropped and 8 remains the last.
    EXPECT_EQ(player.machineStorage.level.back(), 8);
    const FactoryOrderData& order = player.factoryOrderDatas.at(0);
    EXPECT_EQ(order.customerId, 10);
    EXPECT_EQ(order.map, 1);
    // Seven tasks were given, and an order keeps six.
    EXPECT_EQ(order.factoryOrderTaskDatas.size(), 6);
}

TEST(Document, DamageAndValuesOfTheWrongKindAreUnreadable) {
    // Used below without its last character, the closing brace: even the smallest cut makes a
    // document unreadable.
    const std::string whole = ToDocument(PlayedRecord());
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", whole.substr(0, whole.size() - 1), std::string(64, '\0'), R"({"gold": 20})",
             R"({"level": "2"})", R"({"rated": 1})", R"({"fbid": 7})", R"({"haveBoosters": {}})",
             R"({"exp": 1e999})",
             R"({"gold":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        // 1e999 does not fit a double and is refused, unlike the 1e99 above, which can be read and
        // then limited. The 100,000 nested brackets must end in the same exception and not use up
        // the stack. The message shows 40 characters because that text is so long.
        EXPECT_THROW(Read(text), UnreadableDocument) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace brevanta
