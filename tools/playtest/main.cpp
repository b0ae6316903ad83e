#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/system/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace brevanta::playtest {
namespace {

/// The options that every mode has.
void AddLaunchOptions(CLI::App& mode, Launch& launch) {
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

int Main(int argc, char** argv) {
    CLI::App app("Plays Brevanta without a window, on a virtual clock. See docs/playtest.md.");
    app.require_subcommand(1);

    Launch launch;
    std::string script;
    CLI::App& run = *app.add_subcommand("run", "Play the commands of a script, or of standard input");
    AddLaunchOptions(run, launch);
    run.add_option("script", script, "A file of commands")->check(CLI::ExistingFile);

    CLI11_PARSE(app, argc, argv);

    std::optional<TemporaryFolder> scratch;
    if (launch.folders.data.empty()) launch.folders.data = scratch.emplace().Path();
    Driver driver(launch);
    return RunScript(driver, script) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brevanta::playtest

int main(int argc, char** argv) try {
    return brevanta::playtest::Main(argc, argv);
} catch (const std::exception& error) {
    brevanta::playtest::AnswerFailure(std::cout, error);
    return EXIT_FAILURE;
}
