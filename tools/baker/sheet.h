#pragma once

#include <string>
#include <vector>

#include "baker/files.h"
#include "baker/image.h"

namespace brevanta::baker {

struct SheetOptions {
    Path assets;
    /// Names of atlases, or of sprites with shell wildcards: "kit", "machines/saw*".
    std::vector<std::string> patterns;
    /// The side of a picture's cell in pixels. Larger drawings are shrunk to fit.
    int cell = 200;
    /// 0 for a sheet that is a little wider than high.
    int columns = 0;
    Color background{0xf3, 0xe3, 0xc2, 0xff};
    bool grey = false;
    bool parts = false;
};

/// Draws sprites side by side with their names, straight from their sources.
/// Throws std::runtime_error if nothing matches or a source has a mistake.
Image DrawContactSheet(const SheetOptions& options);

}  // namespace brevanta::baker
