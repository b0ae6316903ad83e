#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/assets.h"
#include "engine/base/date_time.h"
#include "engine/base/run.h"

namespace brevanta {

struct EngineSettings {
    std::string assetFolder = Assets::FolderBesideProgram();
    std::uint64_t seed = 0;
    /// The calendar at launch, when it is not to be the system's. Every frame then also waits for the
    /// background tasks, so that a run can be repeated exactly.
    std::optional<DateTime> virtualLaunch;
};

/// One run, and the order of its frames. It needs no window: whoever owns it says how much time has passed,
/// pushes the input, and draws when a picture is wanted. Its parts are reached through `Current`.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    /// Destroys every object and finishes the background tasks.
    ~Engine();

    /// Builds the first scene, which then hears that it has focus.
    void Start(std::string_view scene);

    /// One frame, all but its drawing. An exception from building a scene reaches the caller.
    void Step(double realSeconds);

    [[nodiscard]] bool HasFocus() const { return hasFocus_; }
    void SetFocus(bool hasFocus);

    /// As a phone does it: focus is lost, then the game quits.
    void Quit();

private:
    Run run_;
    bool isRepeatable_;
    bool hasFocus_ = false;
};

}  // namespace brevanta
