/*
 * Parses the command line and runs one of two subcommands, which bake a folder of assets or draw a
 * contact sheet to a PNG file. The options are bound by reference to variables in Main that are
 * filled during the parse, so they have to outlive it and are read only afterwards. An exception
 * that escapes from either command ends in main, which prints it and returns failure.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "baker/bake.h"
#include "baker/ledger.h"
#include "baker/palette.h"
#include "baker/sheet.h"

namespace brevanta::baker {
namespace {

int RunBake(BakeOptions options) {
    // On Linux this path leads to the running program, so the stamp follows the program's content
    // and not where it is installed.
    options.bakerStamp = StampOf({"/proc/self/exe"});
    const BakeReport report = Bake(options);
    if (!report.baked.empty()) fmt::print("Assets baked: {}\n", report.baked.size());
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // One failed job is enough for a failure, even if others were baked. A run with nothing to do
    // prints nothing and succeeds.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void AddSheetOptions(CLI::App& command, SheetOptions& options) {
    // Runs during the parse, after this function has returned. The capture refers to the caller's
    // struct, which is still there.
    const auto setBackground = [&options](const std::string& text) {
        const auto color = ParseColor(text);
        // CLI11 reports this exception in the same way as its own checks.
        if (!color) throw CLI::ValidationError("--background", "must be a colour, as #rrggbb");
        options.background = *color;
    };
    command.add_option("patterns", options.patterns, "Atlases or sprites: kit, 'machines/saw*'")->required();
    command.add_option("--assets", options.assets, "The folder of the sources");
    command.add_option("--cell", options.cell, "Pixels to a picture's side")->check(CLI::Range(16, 4096));
    command.add_option("--columns", options.columns, "Pictures to a row")->check(CLI::Range(1, 100));
    command.add_option_function<std::string>("--background", setBackground, "A colour, as '#rrggbb'");
    command.add_flag("--grey", options.grey, "Take the colour out");
    command.add_flag("--parts", options.parts, "Also show the parts of cut-out drawings");
}

int Main(int argc, char** argv) {
    CLI::App app("Turns Brevanta's drawings, recipes and scores into the files that the game loads.");
    // Exactly one subcommand is required, so whatever is not `bake` further down must be `sheet`.
    app.require_subcommand(1);

    BakeOptions bakeOptions{.assets = "assets"};
    CLI::App& bake = *app.add_subcommand("bake", "Bring a folder of baked assets up to date");
    bake.add_option("--assets", bakeOptions.assets, "The folder of the sources");
    bake.add_option("--font", bakeOptions.font, "The game's font")->required();
    bake.add_option("-o,--output", bakeOptions.output, "The folder to bake into")->required();

    SheetOptions sheetOptions{.assets = "assets"};
    Path sheetFile;
    CLI::App& sheet = *app.add_subcommand("sheet", "Draw a contact sheet");
    AddSheetOptions(sheet, sheetOptions);
    sheet.add_option("-o,--output", sheetFile, "The PNG file to write")->required();

    // Returns from Main with CLI11's exit code on a mistake, and also after --help.
    CLI11_PARSE(app, argc, argv);
    if (bake.parsed()) return RunBake(bakeOptions);
    // The sheet is drawn and encoded before WriteFile starts, so an error in drawing leaves an
    // earlier sheet in place.
    WriteFile(sheetFile, DrawContactSheet(sheetOptions).ToPng());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brevanta::baker

int main(int argc, char** argv) try {
    return brevanta::baker::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
