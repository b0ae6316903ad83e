/*
 * Checks when the player record goes up to the cloud or comes down from it, and what a restore
 * keeps of the local one. The fixture's `Store` and `Stored` reach the same account that `LogIn`
 * uses, so a test can plant a record beforehand and look at it afterwards. Logins and requests
 * take time, so the helpers wait before the result is read. The last tests call the restoring and
 * name-cutting functions directly.
 */
#include "core/played_record.h"
#include "core/preference_keys.h"
#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "online/cloud/cloud_record.h"
#include "online/cloud/play_fab_login.h"
#include "online/plain_text.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/stand_ins/database.h"
#include "platform/stand_ins/test_cloud.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

/// Writes into the record as it goes, as a part of the factory might.
class LastWord : public Component {
    void OnDestroy() override { Player().gem.value = -1; }
};

class CloudTest : public HubTest {
protected:
    static TestCloud& Cloud() { return static_cast<TestCloud&>(Current<CloudService>()); }
    static int CanSync() { return Current<Preferences>().GetInt(preference::kCanSync); }

    void EnterAccount() {
        // Set before the login, so that the helper enters the same title as the game. The id `7`
        // likewise matches the one `LogIn` gives the player.
        Cloud().titleId = Current<Settings>().cloudTitleId;
        Cloud().LoginWithCustomId("7", [this](const std::string& id) { account = id; }, {});
        Wait(1);
    }
    void Store(const std::string& text) {
        EnterAccount();
        Cloud().UpdateUserData("PlayerData", text, [] {}, {});
    }
    std::string Stored() {
        EnterAccount();
        std::string text;
        Cloud().GetUserData(account, [&](auto entries) { text = entries["PlayerData"]; }, {});
        Wait(1);
        return text;
    }
    void LogIn() {
        // An empty scene stands in for the factory, since a restored record makes the login load
        // it.
        Current<Scenes>().Define(scene::kFactory, {[] {}});
        Player().fbid = "7";
        Object::Create("PlayFabLogin").Add<PlayFabLogin>();
        Wait(2);
    }
    static std::string RecordOf(const std::string& install, int gems) {
        PlayerData record;
        record.uniqueID = install;
        record.gem.value = gems;
        return ToDocument(record);
    }

    std::string account;
};

TEST_F(CloudTest, TheFirstLoginUploadsAndSoDoesQuitting) {
    LogIn();
    EXPECT_EQ(CanSync(), 1);
    // The record that comes back is this player's own, as the account held none before.
    EXPECT_EQ(FromDocument<PlayerData>(Stored()).uniqueID, Player().uniqueID);

    Player().gem.value = 77;
    engine->Quit();
    // Changed after `Quit`, so the 77 found below shows that the upload took the record as it was
    // on quitting.
    Player().gem.value = 78;
    Restart();
    EXPECT_EQ(FromDocument<PlayerData>(Stored()).gem.value, 77);
}

TEST_F(CloudTest, ARecordOfThisInstallIsOverwrittenHoweverRich) {
    // The stored record carries this install's id, so it counts as an older copy of the local one,
    // and its larger number of gems does not save it.
    Store(RecordOf(Player().uniqueID, 9999));
    LogIn();
    EXPECT_EQ(FromDocument<PlayerData>(Stored()).gem.value, Player().gem.value);
    EXPECT_NE(Player().gem.value, 9999);
}

TEST_F(CloudTest, OnceSyncedAnotherInstallsRecordWinsUnaskedAndTheOldSceneCannotSpoilIt) {
    Store(RecordOf("other", 9999));
    PlayFabLogin::AllowSync();
    // The component writes -1 when its scene is unloaded. The 9999 below holds only if the
    // restored record is out of its reach or put in place later.
    Object::Create("Machine").Add<LastWord>();
    LogIn();
    EXPECT_EQ(Current<Scenes>().ActiveName(), scene::kFactory);
    EXPECT_EQ(Player().gem.value, 9999);
}

TEST_F(CloudTest, WhatIsNoRecordChangesNothing) {
    PlayFabLogin::AllowSync();
    LogIn();
    Player().gem.value = 5;
    for (const char* text :
         {"", "null", "{}", "{\"uniqueID\":", R"({"uniqueID":"x","gem":{"value":9},"exp":[]})"}) {
        Store(text);
        PlayFabLogin::Instance()->LoginWithFBID();
        Wait(2);
        EXPECT_EQ(Player().gem.value, 5) << text;
        EXPECT_EQ(Stored(), text);
    }
}

TEST_F(CloudTest, OnlyATimeOutIsTriedAgain) {
    Cloud().mode = ServiceMode::Failing;
    LogIn();
    Wait(30);
    // Half a minute passes with a single attempt logged, so an outright failure is final.
    EXPECT_EQ(log.Count("Cloud login with"), 1);

    Cloud().mode = ServiceMode::Unavailable;
    PlayFabLogin::Instance()->LoginWithFBID();
    // Switched back after the request has gone out, so that request still times out, while the
    // next one succeeds.
    Cloud().mode = ServiceMode::Working;
    // The second attempt falls between 19.9 and 20.9 seconds after the first.
    Wait(19.9);
    EXPECT_EQ(CanSync(), 0);
    Wait(1);
    EXPECT_EQ(CanSync(), 1);
}

TEST_F(CloudTest, TheAccountShowsTheNameCutShortAndThePublicPictureAndKeepsTheFirstId) {
    Player().playerName = "Wilhelmina Featherstonehaugh";
    Player().playfabId = "earlier";
    LogIn();
    EXPECT_EQ(Player().playfabId, "earlier");

    Database cloud(folders.services / "cloud.sqlite", "", std::chrono::seconds(1));
    const std::vector<Database::Row> accounts = cloud.Run("SELECT displayName, avatarUrl FROM accounts");
    ASSERT_EQ(accounts.size(), 1);
    // The name is cut to 25 characters, while the player's own record is not involved.
    EXPECT_EQ(accounts[0][0], "Wilhelmina Featherstoneha");
    EXPECT_EQ(accounts[0][1],
              Current<Settings>().socialGraphAddress + "/7/picture?type=square&height=320&width=320");
}

TEST(CloudRecordTest, ARestoreTakesAllButWhatBelongsToTheDevice) {
    PlayerData cloud = PlayedRecord();
    cloud.uniqueID = "other";
    cloud.avatarUrl = "file:///other";
    cloud.machineStorage.temperatures.fill(9);
    // A missing order must stay missing; the local record must not fill the gap.
    cloud.mapOrderData.order2Data.reset();
    // Of these two boosters just the second comes through the restore.
    cloud.haveBoosters = {{.id = "Booster_3.1"}, {.id = "Booster_1.1"}};
    cloud._levelMainHouse = 3;
    cloud.isSubscription = cloud.offerBought[2] = true;
    PlayerData local;
    local.avatarUrl = "file:///mine";

    const PlayerData restored = RestoredFromCloud(ReadCloudRecord(ToDocument(cloud)).value(), local);
    // The picture's file and the temperatures stay local, while progress and purchases come from
    // the cloud.
    EXPECT_EQ(restored.avatarUrl, "file:///mine");
    EXPECT_EQ(restored.machineStorage.temperatures, local.machineStorage.temperatures);
    EXPECT_EQ(restored.haveBoosters, std::vector{cloud.haveBoosters[1]});
    EXPECT_EQ(restored.mapOrderData, cloud.mapOrderData);
    EXPECT_EQ(restored.factoryOrderDatas, cloud.factoryOrderDatas);
    EXPECT_EQ(restored._listDetailForestElementStat, cloud._listDetailForestElementStat);
    EXPECT_EQ(restored._levelMainHouse, 3);
    EXPECT_TRUE(restored.isSubscription && restored.offerBought[2]);
}

TEST(DisplayNameTest, IsCutBetweenCharacters) {
    EXPECT_EQ(CutToUtf16Units("Zoë Quill", 3), "Zoë");
    // The clef takes two UTF-16 units. A cut at 2 would split it, so it is dropped whole, whereas
    // 3 units hold it.
    EXPECT_EQ(CutToUtf16Units("a\U0001D11Eb", 2), "a");
    EXPECT_EQ(CutToUtf16Units("a\U0001D11Eb", 3), "a\U0001D11E");
}

}  // namespace
}  // namespace brevanta
