/*
 * Reads the command line, picks one of the modes run, bot, monkey and bench, and plays the game in
 * it. The modes share one `Launch`, filled in during parsing and used after it to start the game.
 * Bot and monkey run under `PlayUnattended`, while run passes a script or standard input to
 * `RunCommands`. The result is an exit code, and a standard exception that gets as far as `main`
 * is printed as a line of JSON.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/system/temporary_folder.h"
#include "playtest/bench/bench.h"
#include "playtest/bot/bot.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace brevanta::playtest {
namespace {

/// The options that every mode has.
void AddLaunchOptions(CLI::App& mode, Launch& launch) {
    // Called during parsing, after this function has returned, so `launch` must outlive the parse.
    // A validation error is reported by the parser as wrong usage, before any game starts.
    const auto setNow = [&launch](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "must be a date and time, as 2026-03-02T10:00:00");
        launch.now = *now;
    };
    mode.add_option("--data-dir", launch.folders.data,
                    "The persistent data folder (default: a temporary one)");
    mode.add_option("--services-dir", launch.folders.services,
                    "What the stand-in services keep on their side (default: inside the data folder)");
    mode.add_option("--seed", launch.seed, "Seeds every random draw")->capture_default_str();
    mode.add_option_function<std::string>("--now", setNow, "The local date and time at launch")
        ->default_str(launch.now.ToString());
}

bool RunScript(Driver& driver, const std::string& script) {
    if (script.empty()) return RunCommands(driver, std::cin, std::cout, OnFailure::GoOn);
    std::ifstream file(script);
    if (!file) throw PlayError("The script " + script + " cannot be read");
    return RunCommands(driver, file, std::cout, OnFailure::Stop);
}

/// For the modes that play for hours: it logs nothing, and leaves a picture of where a failure happened.
void PlayUnattended(const Launch& launch, const std::string& failureShot,
                    const std::function<void(Driver&)>& play) {
    // Made before the driver and so destroyed after it, to keep the game's start and end quiet
    // too.
    const Log::Redirection quiet([](Log::Level, std::string_view) {});
    Driver driver(launch);
    try {
        play(driver);
    } catch (const PlayError&) {
        // The driver is made outside the `try`, so the game still stands on the failing screen and
        // can be drawn.
        if (!failureShot.empty()) driver.Shot(failureShot);
        throw;
    }
    driver.Quit();
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Brevanta without a window, on a virtual clock. See docs/playtest.md.");
    app.require_subcommand(1);

    Launch launch;
    std::string script;
    CLI::App& run = *app.add_subcommand("run", "Play the commands of a script, or of standard input");
    AddLaunchOptions(run, launch);
    run.add_option("script", script, "A file of commands")->check(CLI::ExistingFile);

    std::string until;
    CLI::App& bot = *app.add_subcommand("bot", "Play as a sensible person would, and print the milestones");
    bot.add_option("--until", until, "tutorial, delivery, delivery:N or prestige:N")
        ->required()
        ->check([](const std::string& goal) { return IsBotGoal(goal) ? "" : "is not a milestone"; });

    int actions = 0;
    CLI::App& monkey = *app.add_subcommand("monkey", "Act at random, and check the invariants");
    monkey.add_option("--actions", actions, "How many")->required()->check(CLI::NonNegativeNumber);

    std::string failureShot;
    for (CLI::App* mode : {&bot, &monkey}) {
        AddLaunchOptions(*mode, launch);
        mode->add_option("--failure-shot", failureShot, "A PNG file for the screen on which the run fails");
    }

    BenchOptions benchOptions;
    CLI::App& bench = *app.add_subcommand("bench", "Measure the frames of a late game");
    AddLaunchOptions(bench, launch);
    bench.add_option("--case", benchOptions.cases, "What to measure")
        ->check(CLI::IsMember(BenchCaseNames()))
        ->capture_default_str();
    bench.add_option("--seconds", benchOptions.seconds, "How long a scene is watched")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();

    // Returns from `Main` on a wrong argument or a request for help, so no folder is made in those
    // cases.
    CLI11_PARSE(app, argc, argv);

    // Filled only when no data folder was named, and declared ahead of the drivers so that it
    // outlives their last writes.
    std::optional<TemporaryFolder> scratch;
    if (launch.folders.data.empty()) launch.folders.data = scratch.emplace().Path();
    // A subcommand converts to true when it was on the command line. Exactly one is required, so
    // the last branch means `run`.
    if (bot) {
        PlayUnattended(launch, failureShot, [&](Driver& driver) { RunBot(driver, until, std::cout); });
    } else if (bench) {
        RunBench(launch, benchOptions, std::cout);
    } else if (monkey) {
        PlayUnattended(launch, failureShot, [&](Driver& driver) { RunMonkey(driver, actions, launch.seed); });
        std::cout << R"({"ok":true,"actions":)" << actions << '}' << std::endl;
    } else {
        Driver driver(launch);
        if (!RunScript(driver, script)) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brevanta::playtest

int main(int argc, char** argv) try {
    return brevanta::playtest::Main(argc, argv);
} catch (const std::exception& error) {
    // By now the driver is gone. The line goes where the command answers go, so a reader has one
    // stream to follow.
    brevanta::playtest::AnswerFailure(std::cout, error);
    return EXIT_FAILURE;
}
