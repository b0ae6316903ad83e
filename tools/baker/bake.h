#pragma once

#include <string>
#include <vector>

#include "baker/files.h"

namespace brevanta::baker {

struct BakeOptions {
    Path assets;
    Path output;
    Path font;
    /// Stands for the baker itself: when it changes, everything is baked again.
    std::string bakerStamp;
};

struct BakeReport {
    /// The main output of each job that had to be done, such as "atlases/kit.json".
    std::vector<std::string> baked;
    /// One line for each job that failed. The others are done all the same.
    std::vector<std::string> errors;
};

/// Brings the output folder up to date with the assets.
BakeReport Bake(const BakeOptions& options);

}  // namespace brevanta::baker
