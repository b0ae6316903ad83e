/*
 * Runs the game client against a loopback server and checks both directions: the exact text of the
 * requests, and what callers get back for good, bad and late answers. A test sets the server's
 * answer first, then calls the client, then runs frames through Received or Reply. Keep is the
 * callback whose result ends up in reply. An empty callback is passed where only the request
 * matters.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "online/client_test.h"
#include "online/recording_server.h"
#include "platform/curl_http_client.h"
#include "platform/game_service.h"

namespace brevanta {
namespace {

using testing::ElementsAre;

class GameClientTest : public ClientTest {
protected:
    // Members are constructed before this body runs, so the server already listens and its address
    // can go into the settings.
    GameClientTest() { Launch(fmt::format(R"({{"domain": "{}"}})", server.address)); }

    // Taking the request also clears it, so an operation that sends nothing shows up as an empty
    // string and not as the request before it.
    std::string Received() {
        Frames();
        return server.TakeLast();
    }
    // The data goes in as raw JSON, so a string has to bring its own quotes, as "fine" does below.
    void AnswerData(std::string_view data) {
        server.Answer(fmt::format(R"({{"message":"OK","data":{}}})", data));
    }

    RecordingServer server;
};

TEST_F(GameClientTest, EachOperationSendsItsRequest) {
    // The explicit length keeps the zero byte, which shows that uploads are not cut off at it.
    const std::string bytes("P\0G", 3);
    client->RegisterUserByGameID("7", "Ann & Bo", {});
    EXPECT_EQ(Received(), "POST /api/register/1 userid=7&username=Ann%20%26%20Bo");
    client->RegisterUser("7", "Ann", {});
    EXPECT_EQ(Received(), "POST /api/register/prefix/QT userid=7&username=Ann");
    client->GetUserData("a/b?c", {});
    EXPECT_EQ(Received(), "GET /api/get/QT/userdata/a%2Fb%3Fc");
    client->UpdateUserData("7", "Ann", {"1", "2"}, "x", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/user/7 username=Ann&friends=1%2C2&data=x");
    // An empty name and empty data are left out of an update, whereas PostScore below sends an
    // empty location as "location=".
    client->UpdateUserData("7", "", {"1"}, "", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/user/7 friends=1");
    // A third is written with fifteen digits, and a whole number such as 12 without a decimal
    // point.
    client->PostScore("7", "B", 1.0 / 3, "", false, {});
    EXPECT_EQ(Received(), "POST /api/update/QT/addscore/7 leaderboardid=B&score=0.333333333333333&location=");
    client->PostScore("7", "B", 12, "VN", true, {});
    EXPECT_EQ(Received(), "POST /api/update/QT/addscore/7 leaderboardid=B&score=12&location=VN&lastvalue=1");
    client->GetScore("7", "A B", {});
    EXPECT_EQ(Received(), "GET /api/get/QT/leaderboardscore/7?leaderboardid=A%20B");
    client->GetRank("7", "B", "VN", true, kSmaller, 20, {});
    EXPECT_EQ(
        Received(),
        "GET /api/get/QT/leaderboardrank/7?leaderboardid=B&location=VN&friend=1&order=smaller&limit=20");
    // An empty location, no friends filter, the larger order and a limit of 0 add nothing to the
    // query. The empty user leaves the path ending in a slash.
    client->GetLeaderboard("", "B", "", false, kLarger, 0, {});
    EXPECT_EQ(Received(), "GET /api/get/QT/leaderboard/?leaderboardid=B");
    client->AddUserProfile("7", bytes, "a.png", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/addprofile/7 [screenshot:a.png]" + bytes);
    client->GetUserProfile("7", "", {});
    EXPECT_EQ(Received(), "GET /api/update/QT/profile/7");
    client->GetUserProfile("7", "8", {});
    EXPECT_EQ(Received(), "GET /api/update/QT/profile/7/8");
    client->ReplaceUserProfile("7", "L", bytes, "a.png", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/replaceprofile/7 [screenshot:a.png]" + bytes + "[link:]L");
    client->RemoveUserProfile("7", "L", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/removeprofile/7 link=L");
    client->LikeUserProfile("7", "8", "L", {});
    EXPECT_EQ(Received(), "POST /api/update/QT/likeprofile/7 link=L&otherUserid=8");
    // The new prefix replaces QT in the path of the request that follows.
    client->SetPrefix("Z");
    client->GetUserLikedProfile("7", "L", {});
    EXPECT_EQ(Received(), "POST /api/get/Z/profileliked/7 link=L");
}

TEST_F(GameClientTest, AFailureIsReportedAndNonsenseIsOnlyLogged) {
    // A null message means that the callback is not called and the answer is only logged, which
    // holds for the last five cases. HighScore is refused both as a boolean without a message and
    // as the text "true". The brackets nested 100,000 deep would exhaust the stack of a parser
    // that recurses for each level.
    const struct {
        std::string body;
        int status;
        const char* message;
    } cases[] = {
        {"{}", 404, "Error: 404"},
        {"", 200, "Failed to connect to server"},
        {R"({"error":false,"message":"No"})", 200, "No"},
        {std::string(5 << 20, ' '), 200, "Error: 0"},
        {"<html>", 200, nullptr},
        {"[]", 200, nullptr},
        {R"({"data":{"HighScore":true}})", 200, nullptr},
        {R"({"message":"OK","data":{"HighScore":"true"}})", 200, nullptr},
        {R"({"message":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 200, nullptr},
    };
    for (const auto& c : cases) {
        // One body is 5 MiB long, so the trace shows just its beginning.
        SCOPED_TRACE(c.body.substr(0, 60));
        server.Answer(c.body, c.status);
        client->PostScore("7", "B", 1, "", false, Keep());
        ASSERT_EQ(Reply().has_value(), c.message != nullptr);
        if (!reply) continue;
        EXPECT_TRUE(reply->error && !reply->complete);
        EXPECT_EQ(reply->message, c.message);
    }
    EXPECT_EQ(log.Count("makes no sense"), 5);
}

TEST_F(GameClientTest, AnUpdateIsJudgedByItsStatusLine) {
    client->UpdateUserData("7", "", {}, "", Keep());
    // Read without running a frame: with nothing to update, the callback has run before the call
    // returns, and no request goes out.
    EXPECT_EQ(reply.value().message, "Nothing to update!");
    EXPECT_EQ(Received(), "");

    // The body says OK both times, yet 202 is reported as an error, so the status outweighs the
    // message.
    for (const auto& [status, message] : {std::pair{201, "OK"}, {202, "Error: 202"}}) {
        server.Answer(R"({"message":"OK","data":{"userid":7,"username":"Ann"}})", status);
        client->UpdateUserData("7", "Ann", {}, "", Keep());
        EXPECT_EQ(Reply().value().message, message);
    }
    // A line that ends right after the code and a code with a letter in it both give 0, and each
    // is logged.
    EXPECT_EQ(KivGameClient::parseResponseCode("HTTP/1.1 200"), 0);
    EXPECT_EQ(KivGameClient::parseResponseCode("HTTP/1.1 2x0 OK"), 0);
    EXPECT_EQ(log.Count("invalid response"), 2);
}

TEST_F(GameClientTest, ARefusedConnectionIsErrorZero) {
    // The temporary server lives until the end of this statement. After that nothing listens on
    // its port, and the calls below are refused.
    Launch(fmt::format(R"({{"domain": "{}"}})", RecordingServer().address));
    client->GetUserData("7", Keep());
    EXPECT_EQ(Reply().value().message, "Error: 0");
    client->UpdateUserData("7", "Ann", {}, "", Keep());
    EXPECT_EQ(Reply().value().message, "Error: 0");
    EXPECT_EQ(log.Count("no response headers."), 1);
}

TEST_F(GameClientTest, FramesGoOnWhileAReplyIsSlow) {
    // On the system's calendar a frame does not wait for the background.
    StopEngine();
    engine.emplace(EngineSettings{});
    brevanta::Run::Provide<HttpClient>(std::make_unique<CurlHttpClient>());
    brevanta::Run::Provide(std::make_unique<GameService>(server.address));
    // Set before Hold, because Answer locks the same mutex, which one thread must not lock twice.
    server.Answer(R"({"message":"Late"})");
    {
        // While this lock lives the server's worker waits in Respond, so 600 frames pass without a
        // reply. The braces release it before the reply is awaited.
        const auto held = server.Hold();
        Object::Create("KivGameClient").Add<KivGameClient>().RegisterUser("7", "Ann", Keep());
        Frames(600);
        EXPECT_FALSE(reply);
    }
    FinishSaving();
    EXPECT_EQ(Reply().value().message, "Late");
}

TEST_F(GameClientTest, RecordsTakeWhatIsSentAndLeaveTheRest) {
    const std::string entry = R"("leaderboardid":"B","location":"VN","userid":7,"username":"Ann")";
    // Numbers may come as text and ids as numbers: "9" becomes 9, "12.5" becomes 12.5 and 7
    // becomes "7". The count is taken as sent although the list has two entries. No rank is sent,
    // so the second entry gets 2 from its place.
    AnswerData(fmt::format(R"({{"count":"9","list":[{{{0},"point":"12.5"}},{{{0},"point":99}}]}})", entry));
    client->GetLeaderboard("7", "B", "", false, kLarger, 0, Keep());
    const auto board = Result<KivLeaderboardData>();
    EXPECT_EQ(board.count, 9);
    EXPECT_FALSE(board.me);
    EXPECT_EQ(board.items.at(0).score, 12.5);
    EXPECT_EQ(board.items.at(0).userid, "7");
    EXPECT_EQ(board.items.at(1).rank, 2);

    // The likes are counted from the liked list: the 5 that is sent without a list gives 0, and
    // the list of two gives 2, with its number turned into text.
    AnswerData(R"({"userid":"7","items":[{"link":"a","totalLiked":5},{"link":"b","liked":[1,"2"]}]})");
    client->GetUserProfile("7", "", Keep());
    const auto profile = Result<KivProfileData>();
    EXPECT_EQ(profile.items.at(0).totalLiked, 0);
    EXPECT_EQ(profile.items.at(1).totalLiked, 2);
    EXPECT_THAT(profile.items.at(1).liked, ElementsAre("1", "2"));

    AnswerData(R"("fine")");
    client->LikeUserProfile("7", "8", "a", Keep());
    EXPECT_EQ(*Result<KivClientResponse::RawJson>(), "fine");
}

}  // namespace
}  // namespace brevanta
