/*
 * Checks how the hub gets its player record at start: from the seed, from a save file, or from an
 * old file that it brings up to date. Tests prepare the file or the preferences, call Restart and
 * compare Player() with what they expect. One test adds a second hub and changes the scene to show
 * that the first hub keeps its record.
 */
#include "core/service_center.h"

#include <gmock/gmock.h>

#include "core/storage/data_service.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using ServiceCenterTest = HubTest;

TEST_F(ServiceCenterTest, TheFirstRunStartsFromTheSeedAndWritesAWholeDocument) {
    PlayerData expected;
    expected.gold.value = 20;
    // The comparison comes before the identifier is filled in, since the first document is written
    // without it.
    EXPECT_EQ(ReadFile(saveFile), ToDocument(expected));

    expected.uniqueID = Current<Preferences>().GetString("UNIQUEID");
    EXPECT_THAT(expected.uniqueID, testing::MatchesRegex("[1-9a-f][0-9a-f]{9,15}"));
    EXPECT_EQ(Player(), expected);
    EXPECT_EQ(Hub().tempGold, 20);
    // Equal addresses show that the hub and the data service share one record, so a change through
    // either is seen by both.
    EXPECT_EQ(Hub().GetService<IDataService>()->GetSingleData<PlayerData>("PlayerData").get(), &Player());
    EXPECT_EQ(log.Count("plan B"), 0);
}

TEST_F(ServiceCenterTest, ASecondHubRemovesItselfAndTheFirstOutlivesScenes) {
    const PlayerData* record = &Player();
    const Handle<Object> second = Object::Create("Second");
    second->Add<ServiceCenter>();
    Frames();
    EXPECT_FALSE(second);

    Current<Scenes>().Load("Empty");
    Frames();
    EXPECT_EQ(&Player(), record);
    EXPECT_EQ(log.Count("PlayerData.json"), 1);
    EXPECT_EQ(log.Count("Dont Save on destroy"), 0);
}

TEST_F(ServiceCenterTest, ARecordTakesTheInstallsIdentifierOnlyWhenItHasNone) {
    // The preference is set inside Restart so that it is there when the new hub looks for an
    // identifier.
    Restart([] { Current<Preferences>().SetString("UNIQUEID", "install"); });
    EXPECT_EQ(Player().uniqueID, "install");

    WriteFile(saveFile, R"({"uniqueID": "own"})");
    Restart();
    EXPECT_EQ(Player().uniqueID, "own");
    EXPECT_EQ(Current<Preferences>().GetString("UNIQUEID"), "install");
}

TEST_F(ServiceCenterTest, AnOldRecordIsBroughtUpToDate) {
    // Boosters of family 3 are dropped from both lists. Booster_30.1 stays, so the family number
    // is compared whole and not by its first digit. A house value of 600 comes out as level 3 with
    // a maximum of 1650.
    WriteFile(saveFile, R"({"prevOrderId": 999, "houseValue": {"value": 600},
        "haveBoosters": [{"id": "Booster_1.1"}, {"id": "Booster_3.1"}, {"id": "Booster_30.1"}],
        "usingBoosters": [{"id": "Booster_3.2"}]})");
    Restart();

    EXPECT_EQ(Player().prevOrderId, 1999);
    EXPECT_EQ(Player().haveBoosters,
              (std::vector<BoosterData>{{.id = "Booster_1.1"}, {.id = "Booster_30.1"}}));
    EXPECT_TRUE(Player().usingBoosters.empty());
    EXPECT_EQ(Player().houseValue.level, 3);
    EXPECT_EQ(Hub().currentMaxHouseValue, 1650);
}

}  // namespace
}  // namespace brevanta
