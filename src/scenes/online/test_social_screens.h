#pragma once

namespace brevanta {

/// The sheets of the test social network, which are built when it opens one. A real network brings its own
/// screens and gets none here.
void AddTestSocialScreens();

}  // namespace brevanta
