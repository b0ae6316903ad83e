/*
 * Keeps the scene definitions and carries out at most one step of a change each time Advance is
 * called. Load and LoadInBackground only note what is wanted; a finished background load turns
 * into an ordinary pending one, so both end in Activate. A pending Load goes first, and a
 * background load asked for after it waits meanwhile.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace brevanta {

void Scenes::Define(std::string name, SceneDefinition definition) {
    definitions_.insert_or_assign(std::move(name), std::move(definition));
}

bool Scenes::Has(std::string_view name) const {
    return definitions_.contains(name);
}

bool Scenes::Load(std::string_view name, std::function<void()> between) {
    if (!CheckKnown(name)) return false;
    next_ = name;
    between_ = std::move(between);
    background_ = {};
    return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    if (!CheckKnown(name)) return nullptr;
    // An earlier background load is replaced, and its status stays as it was.
    background_ = {std::string(name), std::make_shared<SceneLoad>()};
    return background_.status;
}

void Scenes::Advance() {
    if (!next_.empty()) {
        // The request is cleared before the scene changes, so a Load made during the change is
        // kept for the next Advance.
        Activate(std::exchange(next_, {}));
    } else if (background_.status) {
        AdvanceBackgroundLoad();
    }
}

bool Scenes::CheckKnown(std::string_view name) const {
    if (!Has(name)) Log::Error("There is no scene named \"{}\"", name);
    return Has(name);
}

void Scenes::Activate(std::string name) {
    World& world = Current<World>();
    // The old scene's last calls may ask for another load, which brings its own step.
    const std::function<void()> between = std::exchange(between_, {});
    world.ClearScene();
    if (between) between();
    // The name is set before the build, which thus sees the new scene as the active one.
    const bool isFirst = std::exchange(active_, std::move(name)).empty();
    world.Build(definitions_.at(active_).build);
    if (!isFirst) changed.Raise(active_);
}

void Scenes::AdvanceBackgroundLoad() {
    const auto& preparations = definitions_.at(background_.name).preparations;
    SceneLoad& status = *background_.status;
    if (background_.preparationsDone < preparations.size()) {
        preparations[background_.preparationsDone++]();
        // With two preparations progress goes 0.3, 0.6; the extra part in the divisor stands for
        // the activation.
        status.progress = SceneLoad::kReady * background_.preparationsDone / (preparations.size() + 1);
    } else if (status.allowActivation) {
        status.progress = 1;
        status.isDone = true;
        // The status is written before this, since background_ may hold the last reference to it.
        next_ = std::exchange(background_, {}).name;
    } else {
        status.progress = SceneLoad::kReady;
    }
}

}  // namespace brevanta
