#pragma once

#include "ui/power_bars.h"

namespace brevanta {

/// The first screen's work: it loads the factory in the background, shows how far that is, and lets it appear
/// once the title has been up for long enough.
class GameLoading : public Component {
public:
    Handle<PowerBar> progressBar;
    /// The least real time between the start of the load and the factory's appearance.
    float minLoad = 5;

private:
    void OnStart() override;
    Routine Load();
};

}  // namespace brevanta
