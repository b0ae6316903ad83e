/*
 * Turns lines of text into calls on the driver, and their results into lines of JSON.
 * `RunCommands` reads a line and hands it to `RunCommand`, which finds the function for its first
 * word in a table; that function reads the other arguments, acts, and adds to the answer. An
 * exception from a command becomes its answer, so one bad line need not end the run; whether it
 * does is up to `OnFailure`.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/arguments.h"
#include "playtest/driver.h"

namespace brevanta::playtest {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Rect& rect) {
    // Position and size are rounded apart, so their sum can miss the rounded far edge by one: 10.4
    // to 30.6 gives 10 and 20, though 30.6 alone rounds to 31.
    const auto pixels = [](float value) { return SaturateToInt(std::round(value)); };
    return {pixels(rect.min.x), pixels(rect.min.y), pixels(rect.Size().x), pixels(rect.Size().y)};
}

// Each command reads all its arguments before it acts, so that a malformed one changes nothing.

void Wait(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
    const Target target = arguments.NextTarget();
    arguments.End();
    driver.Tap(target);
}

void Hold(Driver& driver, Arguments& arguments, Json&) {
    const Target target = arguments.NextTarget();
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Hold(target, seconds);
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
    const Target from = arguments.NextTarget();
    const Target to = arguments.NextTarget();
    arguments.End();
    driver.Drag(from, to);
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Rest("NAME");
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw PlayError(fmt::format("The game has no use for a key '{}'", name));
    driver.Key(*key);
}

void Type(Driver& driver, Arguments& arguments, Json&) {
    driver.Type(arguments.Rest("TEXT"));
}

void Away(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.SignedSeconds();
    arguments.End();
    driver.Away(seconds);
}

void Screen(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    const ScreenContent screen = driver.Screen();
    answer["scene"] = screen.scene;
    answer["texts"] = Json::array();
    for (const auto& [path, text, rect] : screen.texts) {
        answer["texts"].push_back({{"path", path}, {"text", text}, {"rect", ToJson(rect)}});
    }
    answer["controls"] = Json::array();
    for (const auto& [path, rect, isEnabled] : screen.controls) {
        answer["controls"].push_back({{"path", path}, {"rect", ToJson(rect)}, {"enabled", isEnabled}});
    }
}

void Record(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    // Parsed, so that the record nests in the answer as JSON; the document's text itself would go
    // in as one quoted string.
    answer["record"] = Json::parse(driver.Record());
}

void Events(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    answer["events"] = driver.Events();
}

void Stats(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    const Population alive = driver.Stats();
    answer["objects"] = alive.objects;
    answer["tweens"] = alive.tweens;
    answer["routines"] = alive.routines;
}

void Shot(Driver& driver, Arguments& arguments, Json& answer) {
    answer["drawCalls"] = driver.Shot(arguments.Rest("FILE"));
}

void Quit(Driver& driver, Arguments& arguments, Json&) {
    arguments.End();
    driver.Quit();
}

struct Command {
    std::string_view name;
    void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", Wait},   {"tap", Tap},   {"hold", Hold},     {"drag", Drag},     {"key", PressKey},
    {"type", Type},   {"away", Away}, {"screen", Screen}, {"record", Record}, {"events", Events},
    {"stats", Stats}, {"shot", Shot}, {"quit", Quit},
};

void Answer(std::ostream& answers, const Json& answer) {
    // The -1 keeps the JSON on one line, as one line is one answer. Invalid UTF-8 is replaced,
    // since `dump` would otherwise throw, even while a failure is being answered. The flush lets a
    // program at the other end of a pipe read the answer before it sends its next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

bool RunCommand(Driver& driver, Arguments arguments, std::ostream& answers) try {
    const std::string name = arguments.Word("The command");
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw PlayError(fmt::format("There is no command '{}'", name));
    Json answer = {{"ok", true}};
    // Nothing is written until the command returns, so a failing one leaves its half-filled answer
    // behind and gets a failure line instead.
    command->run(driver, arguments, answer);
    Answer(answers, answer);
    return true;
} catch (const std::exception& error) {
    AnswerFailure(answers, error);
    return false;
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers, OnFailure onFailure) {
    bool hasFailed = false;
    // `HasQuit` comes first, so that after `quit` no further line is waited for.
    for (std::string line; !driver.HasQuit() && std::getline(commands, line);) {
        const Arguments arguments(line);
        // A line without arguments is passed over and gets no answer.
        if (arguments.IsEmpty() || RunCommand(driver, arguments, answers)) continue;
        hasFailed = true;
        if (onFailure == OnFailure::Stop) break;
    }
    // Does nothing after a `quit` command. A fault that shows up only in here goes to the caller
    // as an exception.
    driver.Quit();
    return !hasFailed;
}

void AnswerFailure(std::ostream& answers, const std::exception& error) {
    Answer(answers, {{"ok", false}, {"error", error.what()}});
}

}  // namespace brevanta::playtest
