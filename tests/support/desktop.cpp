/*
 * Starts Xvfb and then openbox, waiting for each to report through its output, and points this
 * process's environment at the new display.
 */
#include "support/desktop.h"

#include <cstdlib>
#include <stdexcept>

namespace brevanta {
namespace {

void AwaitOutput(const Process& process, std::string_view end) {
    if (!Eventually([&] { return process.Output().ends_with(end); }))
        throw std::runtime_error(process.Errors());
}

}  // namespace

Desktop::Desktop(const std::string& size)
    : display_({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}) {
    AwaitOutput(display_, "\n");
    // Xvfb prints the number it chose, so "99\n" becomes ":99". Set before openbox starts, which
    // needs it.
    setenv("DISPLAY", (":" + std::to_string(std::stoi(display_.Output()))).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    manager_.emplace(
        Process::Words{"openbox", "--sm-disable", "--startup", "echo ready"},
        Process::Words{"-u", "XDG_CONFIG_HOME", "-u", "XDG_CACHE_HOME", "HOME=" + home_.Path().string()});
    AwaitOutput(*manager_, "ready\n");
}

}  // namespace brevanta
