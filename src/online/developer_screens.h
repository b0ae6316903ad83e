#pragma once

#include "engine/widgets/text_input.h"

namespace brevanta::developer {

/// A panel that sends what its fields hold to the game service. Errors go to the log.
class TestUI : public Component {
public:
    void RegisterUser();
    void GetUserdata();
    void UpdateUserdata();
    void PostScore();
    void GetLeaderboard();
    /// Uploads "Room1_shot.png" of the data folder, if that is a picture.
    void AddProfile();

    Handle<TextInput> username, userid, leaderboardid, score, location;
};

/// Logs "2" at the first notification for the player record.
class Test : public Component {
private:
    void OnStart() override;
    void CallBack();
};

/// Logs "1" at every notification for the player record.
class Test2 : public Component {
private:
    void OnStart() override;
    void CallBack();
};

}  // namespace brevanta::developer
