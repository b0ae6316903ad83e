#pragma once

#include <string>
#include <vector>

#include "baker/atlas_source.h"
#include "baker/workers.h"

namespace brevanta::baker {

/// A file that the baker made, with its path below the output folder.
struct Output {
    std::string path;
    std::string bytes;
};

/// Draws and packs an atlas. Gives its pages and, last, its description. Throws SourceError.
std::vector<Output> BakeAtlas(const AtlasSource& source, Workers& workers);

}  // namespace brevanta::baker
