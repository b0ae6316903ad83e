#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace brevanta {

struct SceneDefinition {
    /// Makes the scene's objects.
    std::function<void()> build;
    /// What a background load does ahead of the build, one step a frame, such as starting to read pictures.
    /// The build must work without them.
    std::vector<std::function<void()>> preparations;
};

/// A scene that is being loaded in the background.
struct SceneLoad {
    /// Where `progress` stays while the scene is ready and may not appear yet.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    /// The scene appears at the start of the next frame.
    bool isDone = false;
};

/// The scenes by name, and the change from one to the next. A change takes place between two frames, so it
/// may be asked for from anywhere.
class Scenes {
public:
    void Define(std::string name, SceneDefinition definition);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] const std::string& ActiveName() const { return active_; }

    /// Replaces the scene, and gives up a background load. An unknown name is logged and gives false.
    /// `between` is called when the old scene is gone, before the new one is built.
    bool Load(std::string_view name, std::function<void()> between = {});
    /// An unknown name is logged and gives null.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// Carries on what was asked for; the engine's first step of a frame.
    void Advance();

    /// With the new scene's name, when its components are enabled and have not started. Not for a run's first
    /// scene.
    Event<const std::string&> changed;

private:
    struct BackgroundLoad {
        std::string name;
        std::shared_ptr<SceneLoad> status;
        std::size_t preparationsDone = 0;
    };

    [[nodiscard]] bool CheckKnown(std::string_view name) const;
    void Activate(std::string name);
    void AdvanceBackgroundLoad();

    std::map<std::string, SceneDefinition, std::less<>> definitions_;
    std::string active_;
    std::string next_;
    std::function<void()> between_;
    BackgroundLoad background_;
};

}  // namespace brevanta
