/*
 * Builds a panel for calling the game service by hand. The fields are handed to TestUI, whose
 * methods the buttons call; the last button goes straight to the tracking instead. The panel is
 * made anew at each opening and destroyed on closing, so typed values are not kept.
 */
#include "core/service_center.h"
#include "online/developer_screens.h"
#include "scenes/online/factory_online.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;
using developer::TestUI;

void OpenDeveloperPanel(Object& parent) {
    const PopupParts frame = PopupFrame(parent, "developerPanel", "Game service", {1200, 800});
    frame.close.onClick.Bind(frame.root, &Object::Destroy);
    TestUI& ui = frame.root.Add<TestUI>();
    frame.root.Add<developer::Test>();
    frame.root.Add<developer::Test2>();

    Object& fields = Column(frame.panel, "Fields", {{-250, 20}, {560, 560}}, 24);
    // The column sets the positions, so one place with just a size serves all five: 5 * 88 + 4 *
    // 24 = 536, within the 560.
    const Place field{.size = {560, 88}};
    ui.userid = Field(fields, "userid", "User id", field);
    ui.username = Field(fields, "username", "User name", field);
    ui.leaderboardid = Field(fields, "leaderboardid", "Leaderboard", field);
    ui.score = Field(fields, "score", "Score", field);
    ui.location = Field(fields, "location", "Location", field);
    Label(frame.panel, "logText", "The replies go to the log.", {{-250, -310}, {560, 44}},
          {30, kCenter, kSoftInk});

    Object& buttons = Column(frame.panel, "Buttons", {{310, -20}, {440, 640}}, 8);
    // The return type has to be spelled out: without it the lambda would return the event by
    // value, and Bind would not reach the button's own event. Seven buttons take 7 * 84 + 6 * 8 =
    // 636 of the column's 640, so an eighth needs a new layout.
    const auto add = [&buttons](const char* name, const char* text) -> Event<>& {
        return TextButton(buttons, name, text, Tint::Blue, {.size = {440, 84}}).onClick;
    };
    add("RegisterUser", "Register").Bind(ui, &TestUI::RegisterUser);
    add("GetUserdata", "Get user data").Bind(ui, &TestUI::GetUserdata);
    add("UpdateUserdata", "Update user data").Bind(ui, &TestUI::UpdateUserdata);
    add("PostScore", "Post score").Bind(ui, &TestUI::PostScore);
    add("GetLeaderboard", "Get leaderboard").Bind(ui, &TestUI::GetLeaderboard);
    add("AddProfile", "Add profile").Bind(ui, &TestUI::AddProfile);
    add("Notify", "Notify the record").Bind([] { Tracking().UpdateObject(Player()); });
    // Shown last, when the fields are set and the buttons bound.
    frame.root.SetActive(true);
}

}  // namespace brevanta
