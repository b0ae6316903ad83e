/*
 * Both values are macros that the build itself has to define.
 */
#include "platform/build_info.h"

namespace brevanta {

std::string_view GameVersion() {
    return BREVANTA_VERSION;
}

bool IsDeveloperBuild() {
    return BREVANTA_DEVELOPER;
}

}  // namespace brevanta
