/*
 * Formats text only: GetPath does not check that the file exists, and GetString rounds each axis
 * to five decimals, so 0.123456 becomes 0.12346.
 */
#include "core/utilities/file_extension.h"

#include <fmt/core.h>

#include "engine/base/run.h"
#include "platform/folders.h"

namespace brevanta::FileExtension {

std::string GetPath(std::string_view path) {
    return fmt::format("{}/DataGame/{}", Current<Folders>().data.string(), path);
}

std::string GetString(Vec3 vector) {
    return fmt::format("({:.5f},{:.5f},{:.5f})", vector.x, vector.y, vector.z);
}

}  // namespace brevanta::FileExtension
