/*
 * Checks logins, shares and invitations through the social wrapper against a test network. The
 * tests start an action, answer its sheet with Accept or Cancel, and look at what reached the
 * player's record. Accept also waits a second, so that the wrapper can deal with the answer before
 * anything is checked.
 */
#include <gmock/gmock.h>

#include "online/social/fb_manager.h"
#include "online/social/social_replies.h"
#include "platform/stand_ins/local_analytics.h"
#include "platform/stand_ins/test_social_network.h"
#include "shop/achievements.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SocialTest : public HubTest {
protected:
    SocialTest() { AddWrapper(); }

    void AddWrapper() {
        SeedAchievements();
        social = Object::Create("FBManager").Add<FBManager>();
        Wait(1);
    }
    // The cast is unchecked, so the current network has to be the test one.
    static TestSocialNetwork& Network() { return static_cast<TestSocialNetwork&>(Current<SocialNetwork>()); }
    void Accept(const std::vector<std::string>& ids = {}) {
        Network().Accept(ids);
        Wait(1);
    }
    // The id has to be among the seeded achievements, because the result of the search is used
    // directly.
    static double Count(const std::string& id) {
        return std::ranges::find(Player().achievements, id, &AchievementData::id)->count;
    }

    Handle<FBManager> social;
};

TEST_F(SocialTest, OnlyTheFirstLoginCountsAndALoginLastsFromRunToRun) {
    EXPECT_THAT(Current<SentEvents>().Take(), Contains("Loading_finished"));
    // The second account replaces the first in the record, but the login achievement stays at 1.
    for (const char* account : {"1001", "1002"}) {
        social->Logout();
        social->Login();
        Accept({account});
        EXPECT_EQ(Player().fbid, account);
        EXPECT_EQ(Count("LoginFacebook"), 1);
    }
    EXPECT_EQ(Player().playerName, "Marcus Reed");
    EXPECT_EQ(Player().avatarUrl, "file://" + (folders.data / "player_avatar.png").string());

    Restart();
    AddWrapper();
    social->Login();
    // No sheet opens after the restart, as the login of 1002 is taken over from the run before.
    EXPECT_FALSE(Network().OpenSheet());
    EXPECT_EQ(Player().fbid, "1002");
    EXPECT_THAT(Current<SentEvents>().Take(), Not(Contains("Loading_finished")));
}

TEST_F(SocialTest, WhatIsCancelledOrFailsChangesNothing) {
    social->Share("https://example.com");
    Network().Cancel();
    for (const ServiceMode mode : {ServiceMode::Failing, ServiceMode::Unavailable}) {
        Network().mode = mode;
        social->Login();
        Accept({"1001"});
        social->Share("https://example.com");
        Accept();
        social->FacebookGameRequest();
        Accept({"1002"});
        // Waits out the network's timeout, so that a pending action is settled before the mode
        // changes or the record is checked.
        Wait(TestSocialNetwork::kTimeoutSeconds);
    }
    EXPECT_EQ(Player().fbid, "");
    EXPECT_EQ(Count("Share"), 0);
    EXPECT_TRUE(Player().invitedFriends.empty());
}

TEST_F(SocialTest, AFriendIsInvitedOnce) {
    Player().invitedFriends = {"2"};
    social->FacebookGameRequest2();
    // 2 is already invited and 3 comes twice, so just 3 and 1 are added, in the order they came.
    Accept({"3", "2", "3", "1"});
    EXPECT_THAT(Player().invitedFriends, ElementsAre("2", "3", "1"));

    EXPECT_THAT(social_reply::Recipients(R"({"to":["4","5"]})"), ElementsAre("4", "5"));
    // A reply without a name, or with an object where the list of friends belongs, gives no value.
    EXPECT_FALSE(social_reply::Name(R"({"id":"4"})"));
    EXPECT_FALSE(social_reply::Friends(R"({"data":{"id":"4"}})"));
}

}  // namespace
}  // namespace brevanta
