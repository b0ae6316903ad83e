/*
 * Runs text scripts through the playtest driver and checks both its JSON answers and what reached
 * the game. Play feeds a script to RunCommands and parses one answer from each line of output,
 * while the buttons and the Witness on the bench note in `heard` what they received. The bench
 * scene is laid out so that its objects cover the ways in which a target can be reached or
 * refused. RunCommands also closes the game when a script ends, which is why "away" and "quit"
 * come last in `heard`.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/service_center.h"
#include "engine/base/clock.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "play/play_test.h"
#include "playtest/commands.h"

namespace brevanta {
namespace {

using nlohmann::json;
using playtest::OnFailure;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what the driver does to the game.
class Witness : public Component, public DragHandler {
public:
    explicit Witness(std::vector<std::string>& heard) : heard_(heard) {}

    // Moves on the way are ignored, so a drag leaves a single entry, written where it ends.
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override {
        heard_.push_back(fmt::format("drop {},{}", event.position.x, event.position.y));
    }

private:
    void OnUpdate() override {
        // Typed input is either a key or a piece of text. A key is noted without saying which one
        // it was.
        for (const auto& typed : Current<Input>().Typing()) {
            heard_.push_back(std::holds_alternative<Key>(typed) ? "key" : std::get<std::string>(typed));
        }
    }
    void OnFocus(bool hasFocus) override { heard_.push_back(hasFocus ? "back" : "away"); }
    void OnQuit() override { heard_.push_back("quit"); }

    std::vector<std::string>& heard_;
};

/// The driver on a scene of its own, so that these tests do not follow the game's screens.
class DriverTest : public PlayTest {
protected:
    DriverTest() {
        Start();
        Current<Scenes>().Define("Bench", {[this] { BuildBench(); }});
        Current<Scenes>().Load("Bench");
        WaitForScene("Bench");
    }
    // Quits while `heard` still exists. The Witness holds a reference to it, and the members are
    // gone by the time the base class is destroyed.
    ~DriverTest() override { Quit(); }

    static Object& AddBox(Object& parent, std::string name, Vec2 position) {
        Object& box = parent.AddChild(std::move(name));
        box.SetAnchoredPosition(position);
        box.SetSize({200, 100});
        // Makes the box take part in finding what lies under the pointer; "cover" relies on it to
        // hide "under".
        box.Add<Image>().catchesPointer = true;
        return box;
    }

    Object& AddButton(Object& parent, const std::string& name, Vec2 position) {
        Object& box = AddBox(parent, name, position);
        // The name is captured by value because the handler outlives this call.
        box.Add<Button>().onClick.Bind([this, name] { heard.push_back(name); });
        return box;
    }

    // Later children lie on top, so "cover" hides "under" at the same position. "far" is centred
    // 2000 to the right of the middle, beyond the edge at 960, and the twins share a name under
    // different parents.
    void BuildBench() {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        Object& label = AddButton(canvas, "okButton", {-800, 400}).AddChild("label");
        label.Stretch();
        label.Add<Text>("<b>Fine</b>");
        AddButton(canvas, "under", {0, 0});
        AddBox(canvas, "cover", {0, 0});
        AddButton(canvas, "far", {2000, 0});
        AddButton(canvas, "hidden", {0, 200}).SetActive(false);
        AddBox(canvas.AddChild("left"), "twin", {-400, 0});
        AddBox(canvas.AddChild("right"), "twin", {400, 0});
        AddBox(canvas, "piece", {0, -300}).Add<Witness>(heard);
        Button& faulty = AddBox(canvas, "faulty", {800, -400}).Add<Button>();
        faulty.onClick.Bind([] { throw std::logic_error("broken on purpose"); });
    }

    std::vector<json> Play(const std::string& script, OnFailure onFailure = OnFailure::GoOn) {
        std::istringstream commands(script);
        std::stringstream lines;
        // The result is kept for the test to look at. With GoOn the script runs on after a failed
        // command, so a test can collect many errors in one go.
        hasSucceeded = playtest::RunCommands(*game, commands, lines, onFailure);
        std::vector<json> answers;
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    std::vector<std::string> heard;
    bool hasSucceeded = false;
};

TEST_F(DriverTest, CommandsReachTheGameAsAPlayersInputDoes) {
    const DateTime start = Current<Clock>().Now();
    // Comments and the blank line give no answer, while the # inside the quotes belongs to the
    // text. Nine commands are answered, because the tap after quit is not run.
    const auto answers = Play(R"(# by name, through its label, and by a point from the top left
        tap okButton
        hold okButton/label 2  # seconds
        tap 160,140

        drag piece 100,80
        key enter
        type "No #1" # fan
        away -3600
        wait 8
        quit
        tap okButton)");
    EXPECT_TRUE(hasSucceeded);
    EXPECT_EQ(answers, std::vector<json>(9, {{"ok", true}}));
    // The script counts y from the top and the game from the bottom, so 80 becomes 1080 - 80 =
    // 1000. Being away gives "away" and "back", and quitting gives "away" and "quit".
    EXPECT_THAT(heard, ElementsAre("okButton", "okButton", "okButton", "drop 100,1000", "key", "No #1",
                                   "away", "back", "away", "quit"));
    // Holding takes 2 seconds and waiting 8, and the negative absence sets the clock back an hour.
    // The other commands share about half a second.
    EXPECT_NEAR(Current<Clock>().Now().SecondsSince(start), 2 + 0.5 - 3600 + 8, 0.25);
}

TEST_F(DriverTest, WhatCannotBeDoneIsAnErrorThatSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Button", "No object's path ends in 'Button'"},
        {"tap hidden", "not active"},
        {"tap twin", "ambiguous: Canvas/left/twin, Canvas/right/twin"},
        {"tap under", "Canvas/under is covered by Canvas/cover"},
        {"tap far", "off the screen"},
        {"drag okButton 1920,5", "off the screen"},
        {"tap faulty", "broken on purpose"},
        {"tap okButton twice", "more than the command takes"},
        {"hold okButton", "SECONDS is missing"},
        {"wait nan", "not a number"},
        {"wait -1", "negative"},
        {"key F13", "F13"},
        {"dance \xff", "no command 'dance'"},
    };
    std::string script;
    for (const auto& [command, why] : cases) script += command + '\n';
    // The last command must succeed after all the failures, and the longer path tells the twins
    // apart.
    const auto answers = Play(script + "tap left/twin");

    ASSERT_EQ(answers.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << cases[i].first;
        // Play parses the answers as JSON, so even the command with the byte \xff must be answered
        // in valid text.
        EXPECT_THAT(answers[i].value("error", ""), HasSubstr(cases[i].second));
    }
    EXPECT_EQ(answers.back()["ok"], true);
    EXPECT_FALSE(hasSucceeded);
    // No "okButton" is heard, so a command with a surplus or missing argument is refused before it
    // presses anything.
    EXPECT_THAT(heard, ElementsAre("away", "quit"));
}

TEST_F(DriverTest, AScriptStopsAtItsFirstFailure) {
    EXPECT_EQ(Play("tap nothing\ntap okButton", OnFailure::Stop).size(), 1);
    EXPECT_THAT(heard, ElementsAre("away", "quit"));
}

TEST_F(DriverTest, EventsAreListedOnceAndTheRecordIsTheLiveOne) {
    game->Wait(3);
    // Throws away what the game has sent so far, so that the first list holds just the two events
    // below.
    static_cast<void>(game->Events());
    ServiceCenter::Instance()->AnalyticTracking("Use_Booster_1.2");
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Share_Button);
    Player().gem.value = 77;

    const auto answers = Play("events\nevents\nrecord");
    // The dot in the event's name is sent as an underscore. Reading the events empties the list,
    // so the second answer has none.
    EXPECT_EQ(answers.at(0)["events"], json::array({"Use_Booster_1_2", "Share_Button"}));
    EXPECT_EQ(answers.at(1)["events"], json::array());
    EXPECT_EQ(answers.at(2)["record"]["gem"]["value"], 77);
}

TEST_F(DriverTest, TheScreenListsWhatCanBeReadAndReached) {
    Current<World>().Find("Canvas/faulty")->Require<Button>().SetInteractable(false);
    const json screen = Play("screen").at(0);
    EXPECT_EQ(screen["scene"], "Bench");
    ASSERT_EQ(screen["texts"].size(), 1);
    EXPECT_EQ(screen["texts"][0]["path"], "Canvas/okButton/label");
    // The label is written with bold tags, which are left out of the answer.
    EXPECT_EQ(screen["texts"][0]["text"], "Fine");
    // Boxes without a handler, and buttons that are covered, off the screen or hidden, are left
    // out; a disabled button stays in. Rectangles count from the top left: okButton at {-800, 400}
    // starts at 960 - 800 - 100 = 60 and 540 - 400 - 50 = 90.
    EXPECT_EQ(screen["controls"], json::parse(R"([
        {"path": "Canvas/okButton", "rect": [60, 90, 200, 100], "enabled": true},
        {"path": "Canvas/piece", "rect": [860, 790, 200, 100], "enabled": true},
        {"path": "Canvas/faulty", "rect": [1660, 890, 200, 100], "enabled": false}])"));
}

}  // namespace
}  // namespace brevanta
