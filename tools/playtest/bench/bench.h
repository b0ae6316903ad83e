#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace brevanta::playtest {

struct BenchOptions {
    std::vector<std::string> cases{"factory-late", "room"};
    /// Of game time, for the cases that watch one scene.
    int seconds = 20;
};

std::vector<std::string> BenchCaseNames();

/// Plays each case from a late save in a temporary folder, and prints its figures as a line of JSON.
void RunBench(Launch launch, const BenchOptions& options, std::ostream& out);

}  // namespace brevanta::playtest
