#pragma once

namespace brevanta {

/// The sheets of the test advertisements and the test store, on an overlay that is kept from scene to scene.
/// A real service brings its own screen and gets none here.
void AddTestServiceScreens();

}  // namespace brevanta
