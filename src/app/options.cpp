/*
 * Turns the command line and the environment into the folders of a run. An explicit option wins
 * over the environment, which is consulted only when no data folder was given. The services folder
 * may come back empty, and Game then fills it in.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "platform/build_info.h"

namespace brevanta {
namespace {

namespace fs = std::filesystem;

// An unset variable becomes an empty path, which is not absolute and so falls through to the next
// choice.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// By the XDG base directory rules, under which a relative path counts as none.
fs::path DefaultDataFolder() {
    // XDG_DATA_HOME=/data gives /data/brevanta; with the relative value "data", HOME decides.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "brevanta";
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share/brevanta";
    throw std::runtime_error("There is no home folder to save in: set HOME, or give --data-dir");
}

}  // namespace

std::optional<Folders> ReadOptions(int argc, const char* const* argv) {
    Folders folders;
    CLI::App app("Run a factory, and furnish your customers' rooms with what it makes.", "brevanta");
    app.footer("F11 or Alt+Enter switches to full screen and back.");
    app.set_version_flag("--version", fmt::format("Brevanta {}", GameVersion()),
                         "Print the version and exit");
    app.add_option("--data-dir", folders.data, "Where the game is saved (default: $XDG_DATA_HOME/brevanta)")
        ->type_name("DIR");
    app.add_option("--services-dir", folders.services,
                   "What the stand-in services keep (default: services in the data folder)")
        ->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first, or asking for help would
        // be reported as a bad option. The call to exit prints the requested text.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    if (folders.data.empty()) folders.data = DefaultDataFolder();
    return folders;
}

}  // namespace brevanta
