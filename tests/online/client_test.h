/*
 * Starts a run with a game service client and turns its callbacks into values that a test can
 * check. Call `Launch` first, pass `Keep()` to a request, then read `Reply` or `Result`.
 */
#pragma once

#include <optional>

#include "online/game_service/kiv_game_client.h"
#include "support/hub_test.h"

namespace brevanta {

/// A run with the game service's client.
class ClientTest : public HubTest {
protected:
    static constexpr auto kLarger = KivGameClient::Order::LARGER;
    static constexpr auto kSmaller = KivGameClient::Order::SMALLER;

    void Launch(std::string_view settings = "{}") {
        // Written before the restart, so that the new run starts with these settings.
        WriteFile(folders.data / "settings.json", settings);
        Restart();
        client = Object::Create("KivGameClient").Add<KivGameClient>();
    }

    /// The callback whose reply `Reply` gives.
    KivGameClient::Callback Keep() {
        // Drops the previous reply, which could otherwise pass for the new one.
        reply.reset();
        return [this](const KivClientResponse& response) { reply = response; };
    }
    const std::optional<KivClientResponse>& Reply() {
        Frames();
        return reply;
    }
    template <class T>
    T Result() {
        // `value()` throws if no reply has come.
        EXPECT_TRUE(Reply().value().complete) << reply->message;
        return std::get<T>(reply->data);
    }

    Handle<KivGameClient> client;
    std::optional<KivClientResponse> reply;
};

}  // namespace brevanta
