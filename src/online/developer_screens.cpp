/*
 * Passes the panel's fields to the game client and logs errors, and holds two small listeners on
 * the player record. The first unregisters itself when it is called, while the second stays
 * registered.
 */
#include "online/developer_screens.h"

#include "core/service_center.h"
#include "engine/base/log.h"
#include "online/game_service/kiv_game_client.h"
#include "online/pictures.h"
#include "online/plain_text.h"
#include "platform/folders.h"

namespace brevanta::developer {
namespace {

KivGameClient& Client() {
    return *KivGameClient::Instance();
}

void LogIfError(const KivClientResponse& response) {
    if (response.error) Log::Info("{}", response.message);
}

}  // namespace

void TestUI::RegisterUser() {
    Client().RegisterUser(userid->GetText(), username->GetText(), LogIfError);
}

void TestUI::GetUserdata() {
    Client().GetUserData(userid->GetText(), LogIfError);
}

void TestUI::UpdateUserdata() {
    // Empty friends and data are left out of the request. If the name is empty too, nothing is
    // sent and the client fails with "Nothing to update!".
    Client().UpdateUserData(userid->GetText(), username->GetText(), {}, "", LogIfError);
}

void TestUI::PostScore() {
    const std::optional<double> points = ParseDecimal(score->GetText());
    if (!points) return Log::Warning("The score is not a number");
    const std::string place = location->GetText();
    // A score without a place is posted under "world". GetLeaderboard passes an empty place on as
    // it is, and the client then leaves it out of the query.
    Client().PostScore(userid->GetText(), leaderboardid->GetText(), *points, place.empty() ? "world" : place,
                       false, LogIfError);
}

void TestUI::GetLeaderboard() {
    Client().GetLeaderboard(userid->GetText(), leaderboardid->GetText(), location->GetText(), false,
                            KivGameClient::Order::LARGER, 0, LogIfError);
}

void TestUI::AddProfile() {
    constexpr const char* kFile = "Room1_shot.png";
    const std::string bytes = ReadFileAddress(FileAddress(Current<Folders>().data / kFile));
    // Decoding is only a check; the file's own bytes are uploaded.
    if (DecodePicture(bytes)) Client().AddUserProfile("123456787", bytes, kFile, [](const auto&) {});
}

void Test::OnStart() {
    Tracking().AddTracking(Player(), *this, &Test::CallBack);
}

void Test::CallBack() {
    Log::Info("2");
    Tracking().RemoveTracking(Player(), *this);
}

void Test2::OnStart() {
    Tracking().AddTracking(Player(), *this, &Test2::CallBack);
}

void Test2::CallBack() {
    Log::Info("1");
}

}  // namespace brevanta::developer
