/*
 * Plays the online features against test services: moving a factory between devices, the
 * leaderboard, the profile and the developer panel. A device is a data folder of its own, while
 * the services folder is shared, so what one device uploads another can find. The cloud tests
 * first bring a second device to the question of which factory to keep, then answer it differently
 * and look at what each device holds. Other tests write a settings file before the start to make
 * services fail.
 */
#include "engine/scene/world.h"
#include "factory/invitations.h"
#include "online/leader_board.h"
#include "online/profile_popup.h"
#include "platform/build_info.h"
#include "play/factory_test.h"

namespace brevanta {
namespace {

class OnlineTest : public FactoryTest {
protected:
    OnlineTest() { save.tutorialDoneTimer = launch.now.AddSeconds(-600).ToString(); }

    /// Starts a device of its own, which shares the services.
    void PlayOn(const std::string& device, int gems, PerMaterial<int> levels) {
        // The running game is closed before the folder changes. The save is then written straight
        // into the new device's folder, and Start reads it from there.
        Quit();
        launch.folders.data = temporary.Path() / device;
        save.uniqueID = device;
        save.gem.value = gems;
        save.machineStorage.level = levels;
        // Each flag is set anew, because the same save object serves both devices. Levels {12, 3}
        // unlock the first two machines, and {1} afterwards locks the second again.
        for (int i = 0; i < kMaterialCount; ++i) save.machineStorage.unlocked[i] = levels[i] > 0;
        WriteFile(launch.folders.data / "DataGame" / "PlayerData.json", ToDocument(save));
        Start();
        Arrive();
    }
    void LogIn() {
        TapAndWait("showFBLoginButton");
        TapAndWait("inviteLoginFBPanel/Panel/confirmButton");
        TapAndWait("account1001", 2);
    }
    /// The first device has 111 gems in the cloud; the second, with 222, is being asked.
    void ReachTheQuestion() {
        PlayOn("first", 111, {12, 3});
        LogIn();
        EXPECT_TRUE(Shows("Welcome aboard!"));
        // Read before the second device starts, since Player() then means the other factory. The
        // question has to name this level, that of the cloud's factory.
        const int level = Player().houseValue.level;
        PlayOn("second", 222, {1});
        LogIn();
        EXPECT_TRUE(Shows(
            fmt::format("Do you want to load the game from this Facebook account (level {} )?", level)));
    }
    // Unlike PlayOn, writes no save, so the first device starts from what it stored itself and
    // from what the cloud offers.
    void ReturnToFirst() {
        Quit();
        launch.folders.data = temporary.Path() / "first";
        Start();
        Arrive();
    }
    static bool IsLoginOffered() {
        return Controller().invitations->showFBLoginButton->IsActiveInHierarchy();
    }
};

TEST_F(OnlineTest, TheSecondDeviceCanTakeTheCloudsFactory) {
    ReachTheQuestion();
    TapAndWait("restoreButton");
    TapAndWait("confirmRestoreButton", 2);
    // The whole identity is taken over, not just the goods, so the second device goes on under the
    // first one's id.
    EXPECT_EQ(Player().uniqueID, "first");
    EXPECT_EQ(Player().machineStorage.level[0], 12);
    EXPECT_TRUE(Shows("111"));
    EXPECT_FALSE(Shows("Do you want"));
    EXPECT_FALSE(IsCameraLocked());
    // The avatar's path must lie in this device's folder, as the path stored by the first device
    // points into a folder of its own.
    EXPECT_EQ(Player().avatarUrl, "file://" + (launch.folders.data / "player_avatar.png").string());

    // Shows that the factory taken over was also saved here and is not lost with the session.
    Restart();
    Arrive();
    EXPECT_EQ(Player().gem.value, 111);
}

TEST_F(OnlineTest, TheSecondDeviceCanKeepItsOwnWhichTheFirstThenTakesUnasked) {
    ReachTheQuestion();
    TapAndWait("newButton");
    TapAndWait("confirmRestoreButton");
    // The answer uploads 222 gems over the first device's 111. That device then loads them at its
    // next start without being asked.
    EXPECT_EQ(Player().gem.value, 222);
    ReturnToFirst();
    EXPECT_EQ(Player().gem.value, 222);
}

TEST_F(OnlineTest, WithoutAnAnswerNothingIsUploadedAndTheQuestionComesAgain) {
    ReachTheQuestion();
    // Closing the popup counts as no answer: the question returns after a restart, and the cloud
    // must still hold the first device's 111 gems.
    TapAndWait("restorePopup/Panel/closeButton");
    Restart();
    Arrive();
    EXPECT_TRUE(Shows("Do you want"));
    ReturnToFirst();
    EXPECT_EQ(Player().gem.value, 111);
}

TEST_F(OnlineTest, WithEveryServiceDownTheGamePlaysOn) {
    // Written before Play, so that the services are already failing when the game starts.
    WriteFile(launch.folders.data / "settings.json",
              R"({"testSocial": "failing", "testCloud": "unavailable", "testGameService": "unavailable"})");
    save.fbid = "1001";
    save.gem.value = 111;
    Play({5});
    TapAndWait("showLeaderboardButton");
    EXPECT_TRUE(Shows("The scores are out of reach"));
    TapAndWait("loginButton");
    // A login gets 25 seconds here instead of 2, so that a slow failure can run its course. The
    // stored account must still be 1001 afterwards, not the 1002 chosen here.
    TapAndWait("account1002", 25);
    TapAndWait("leaderboardPopup/Panel/closeButton");
    Restart();
    EXPECT_EQ(Player().gem.value, 111);
    EXPECT_EQ(Player().fbid, "1001");
}

TEST_F(OnlineTest, TheLeaderboardListsFriendsAndLeadsToTheLogin) {
    Play({5});
    EXPECT_TRUE(IsLoginOffered());
    // Starting the game alone must not create the game service's database; this is checked before
    // the leaderboard is opened.
    EXPECT_FALSE(std::filesystem::exists(launch.folders.services / "game_service.sqlite"));
    TapAndWait("showLeaderboardButton");
    EXPECT_TRUE(Shows("Zara Quill"));

    TapAndWait("loginButton");
    TapAndWait("TestSocial/Panel/cancelButton");
    // A cancelled login leaves no account behind, and the button can be used again.
    EXPECT_EQ(Player().fbid, "");
    TapAndWait("loginButton");
    TapAndWait("account1003", 2);
    TapAndWait("confirmFacebookPanel/Panel/confirmButton");
    EXPECT_TRUE(Shows("Barnaby Oak"));
    EXPECT_FALSE(IsLoginOffered());
    TapAndWait("logoutButton");
    EXPECT_TRUE(Shows("Log in to keep"));
}

TEST_F(OnlineTest, TheLeaderboardTakesWhateverTheServiceSends) {
    WriteFile(launch.folders.data / "settings.json", R"({"testGameService": "failing"})");
    Play();
    TapAndWait("showLeaderboardButton");
    LeaderBoard& board = *Current<World>().FindFirst<LeaderBoard>();
    EXPECT_EQ(board.response.value().message, "Error: 503");

    // From here the responses are handed to the board directly, so the test decides their content.
    // An entry for an unknown tab must leave the podium free.
    KivLeaderboardData data{.items = {{.username = "Lost", .leaderboardid = "NoSuchTab", .rank = 1}}};
    board.actionKivClientResponse({.complete = true, .data = data});
    EXPECT_TRUE(Shows("The podium is free"));

    // Names come from other players: one holds a markup tag and must appear as plain text, the
    // other has 5000 letters and must be cut short with dots.
    data.items = {{.username = "<size=900>Big", .leaderboardid = "Friends", .rank = 500},
                  {.username = std::string(5000, 'W'), .leaderboardid = "Friends", .rank = 501}};
    board.actionKivClientResponse({.complete = true, .data = data});
    game->Wait(0.1);
    for (const char* text : {"<size=900>Big", ">500", "W..."}) EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(OnlineTest, TheProfileShowsTheRecord) {
    save.material.materials[1] = 12'500;
    save.totalOrderFinish = 41;
    Play({12, 3});
    TapAndWait("profileButton");
    const ProfilePopup& profile = *ProfilePopup::Instance();
    EXPECT_EQ(profile.playerNameText->GetText(), "Lily");
    EXPECT_EQ(profile.machineLevelTexts[0]->GetText(), "12");
    EXPECT_EQ(profile.materialTexts[1]->GetText(), "12.5K");
    // Only two machines are in play, so the third material's row stays hidden, while the second
    // shows 12,500 shortened to 12.5K.
    EXPECT_FALSE(profile.materialTexts[2]->Owner().IsActiveInHierarchy());
    EXPECT_EQ(profile.deliveryOrderText->GetText(), "41");
    TapAndWait("profilePopup/Panel/closeButton");

    // Kept from before the login, to prove below that the account's picture has replaced it. The
    // profile reference stays in use after the popup closes.
    const SpriteRef blank = profile.avatarImage->sprite;
    LogIn();
    TapAndWait("confirmFacebookPanel/Panel/confirmButton");
    TapAndWait("profileButton");
    EXPECT_TRUE(Shows("Poppy Fields"));
    EXPECT_NE(profile.avatarImage->sprite, blank);
}

TEST_F(OnlineTest, TheDeveloperPanelDrivesTheClient) {
    if (!IsDeveloperBuild()) GTEST_SKIP();
    Play();
    TapAndWait("settingButton");
    TapAndWait("developerButton");
    TapAndWait("UpdateUserdata");
    // The fields are still empty, so the client has nothing to send and says so in the log once.
    EXPECT_EQ(log.Count("Nothing to update!"), 1);
    for (const auto& [field, text] : {std::pair{"userid", "1001"}, {"leaderboardid", "B"}, {"score", "7"}}) {
        game->Tap(std::string(field));
        game->Type(text);
    }
    TapAndWait("PostScore");
    TapAndWait("GetLeaderboard");
    EXPECT_EQ(log.Count(R"("location":"world")"), 1);
}

}  // namespace
}  // namespace brevanta
