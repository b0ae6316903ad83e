/*
 * Turns a setting's text into a mode by exact comparison, so "Failing" with a capital letter is
 * logged and counts as working.
 */
#include "platform/stand_ins/service_mode.h"

#include "engine/base/log.h"

namespace brevanta {

ServiceMode ParseServiceMode(std::string_view text) {
    if (text == "unavailable") return ServiceMode::Unavailable;
    if (text == "failing") return ServiceMode::Failing;
    if (text != "working") Log::Warning("Ignoring '{}': expected working, unavailable or failing", text);
    return ServiceMode::Working;
}

}  // namespace brevanta
