/*
 * Plays users, scores, leaderboards and screenshots through the client against a game service that
 * runs in a child process. The fixture registers three users, and each test builds on them. Calls
 * that pass Keep are read back through Result or Reply, and a second Launch shows what outlasts a
 * run.
 */
#include <cerrno>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "online/client_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;

class TestGameServiceTest : public ClientTest {
protected:
    TestGameServiceTest() {
        Launch();
        // The slash in this id has to survive the request path, here and in the later calls for
        // the same user.
        client->RegisterUser("a/1", "Ann", {});
        client->RegisterUserByGameID("b", "Bo", {});
        client->RegisterUser("c", "Cy", {});
        Frames();
    }

    // Tells whether the service called the score a high score: 20 is one for the new user, and 5
    // after it is not.
    bool Post(const std::string& user, double score, bool isLatest = false) {
        client->PostScore(user, "B", score, "VN", isLatest, Keep());
        return Result<KivUserScore>().highScore;
    }
};

TEST_F(TestGameServiceTest, KeepsUsersAndRanksTheirScoresFromRunToRun) {
    client->UpdateUserData("a/1", "", {"c"}, "note", {});
    EXPECT_TRUE(Post("a/1", 20));
    EXPECT_FALSE(Post("a/1", 5));
    Post("b", 30);
    Post("c", 40);
    // As the latest value this replaces the 40, although it is lower. The scores are now 20, 30
    // and 10.5 for Ann, Bo and Cy.
    Post("c", 10.5, true);
    Launch();

    client->GetUserData("a/1", Keep());
    const auto user = Result<KivUserData>();
    EXPECT_EQ(user.username, "Ann");
    EXPECT_THAT(user.friends, ElementsAre("c"));
    EXPECT_EQ(user.data, "note");
    client->GetScore("c", "B", Keep());
    EXPECT_EQ(Result<KivUserScore>().score, 10.5);
    // Only friends are compared: Ann's 20 beats the 10.5 of her friend Cy. Bo's 30 would push her
    // to rank 2.
    client->GetRank("a/1", "B", "", true, kLarger, 0, Keep());
    EXPECT_EQ(Result<KivUserScore>().rank, 1);

    // With the smallest first the order is Cy, Ann, Bo. The limit of 2 shortens the list but
    // neither the count nor Bo's own rank of 3.
    client->GetLeaderboard("b", "B", "VN", false, kSmaller, 2, Keep());
    const auto board = Result<KivLeaderboardData>();
    EXPECT_EQ(board.count, 3);
    EXPECT_EQ(board.me.value().rank, 3);
    ASSERT_EQ(board.items.size(), 2u);
    EXPECT_EQ(board.items[0].username, "Cy");

    client->GetUserData("nobody", Keep());
    EXPECT_EQ(Reply().value().message, "There is no such user");
}

TEST_F(TestGameServiceTest, KeepsScreenshotsAndTheirLikes) {
    client->AddUserProfile("b", "first", "a.png", Keep());
    const std::string link = Result<KivProfileData>().items.at(0).link;
    client->LikeUserProfile("c", "b", link, Keep());
    EXPECT_TRUE(Reply().value().complete);
    // The new picture keeps the like, and the old link still works below.
    client->ReplaceUserProfile("b", link, "second", "a.png", Keep());
    EXPECT_EQ(Result<KivProfileData>().totalLiked, 1);
    client->GetUserProfile("c", "b", Keep());
    EXPECT_TRUE(Result<KivProfileData>().items.at(0).isLiked);
    client->GetUserLikedProfile("b", link, Keep());
    EXPECT_EQ(Result<KivProfileLikedData>().items.at(0).username, "Cy");

    // Cy does not own this screenshot, so the removal has to fail and leave it for Bo to remove.
    client->RemoveUserProfile("c", link, Keep());
    EXPECT_TRUE(Reply().value().error);
    client->RemoveUserProfile("b", link, Keep());
    EXPECT_TRUE(Result<KivProfileData>().items.empty());
}

TEST_F(TestGameServiceTest, RunsInAProcessOfItsOwnThatEndsWithTheRun) {
    // 0 means that a child exists and still runs. After the restart, -1 with ECHILD means that
    // none is left, not even one that ended without being waited for.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0);
    Restart();
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace brevanta
