/*
 * Turns changes in the object tree into component callbacks in a fixed order. Components go
 * through Reconcile, which creates them and then enables or disables them; Enable queues newcomers
 * and lists them by phase, and RunPhase starts the newcomers before it calls its list. Destruction
 * takes two steps: Doom marks and queues, and DestroyDoomed later makes the last calls and takes
 * things out of the tree. Callbacks can add to the component queues while these are worked on, so
 * a queue is swapped out, or walked by index, rather than iterated in place.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/base/fault.h"

namespace brevanta {
namespace {

// A standard exception is reported with the component's type and path and stops here, so the
// remaining components still get their calls.
template <class Call>
void GuardedCall(Component& component, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFault(TypeName(typeid(component)) + " of " + component.Owner().Path(), error);
    }
}

// Depth first, a parent before its children. An inactive object hides its whole subtree.
Object* FindTagBelow(const Object& parent, std::string_view tag) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->tag == tag) return child.get();
        if (Object* found = FindTagBelow(*child, tag)) return found;
    }
    return nullptr;
}

// The parent itself is not counted, so the hidden top stays out of ObjectCount.
int CountBelow(const Object& parent) {
    int count = parent.ChildCount();
    for (const auto& child : parent.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

World::World() : top_(new Object("")) {
    top_->isActiveInHierarchy_ = true;
}

World::~World() = default;

void World::Build(const std::function<void()>& build) {
    // Builds may nest: only the end of the outermost one brings the collected components to life.
    ++openBuilds_;
    try {
        build();
    } catch (...) {
        // The count must fall here too, or Reconcile would only collect from then on.
        --openBuilds_;
        throw;
    }
    --openBuilds_;
    if (openBuilds_ == 0) Reconcile(std::exchange(built_, {}));
}

Object* World::FindWithTag(std::string_view tag) const {
    return FindTagBelow(*top_, tag);
}

int World::ObjectCount() const {
    return CountBelow(*top_);
}

void World::StartNewcomers() {
    while (!newcomers_.empty()) {
        // OnStart may enable more components, which join the emptied queue and are started in the
        // next round.
        for (const Handle<Component>& component : std::exchange(newcomers_, {})) {
            // A component disabled before its start is dropped here, and Enable queues it again
            // later. One that was switched off and on may stand here twice; the second entry finds
            // it started.
            if (!component || !component->IsLive() || component->state_.isStarted) continue;
            component->state_.isStarted = true;
            Make(&Component::OnStart, *component);
        }
    }
}

void World::DestroyDoomed() {
    // The last calls may doom more; nothing is freed until all of them have been made.
    Components ended;
    // Each batch gets all its OnDisable calls before its first OnDestroy, so no component is
    // destroyed while another of its batch is still live.
    for (Components batch = TakeDoomed(); !batch.empty(); batch = TakeDoomed()) {
        for (const Handle<Component>& component : batch) {
            if (std::exchange(component->state_.isLive, false)) Make(&Component::OnDisable, *component);
        }
        for (const Handle<Component>& component : batch) {
            // A component that never had OnCreate gets no OnDestroy either.
            if (component->state_.isCreated) Make(&Component::OnDestroy, *component);
        }
        ended.insert(ended.end(), batch.begin(), batch.end());
    }
    // An object can be queued twice, and its handle may be empty by now.
    for (const Handle<Object>& object : std::exchange(doomedObjects_, {})) {
        if (object) object->Detach();
    }
    // Components that went with their objects have empty handles now. The others were doomed
    // singly and must leave the list of an owner that stays.
    for (const Handle<Component>& component : ended) {
        if (!component) continue;
        std::erase_if(component->Owner().components_,
                      [&](const auto& other) { return component == other.get(); });
    }
}

void World::TellFocus(bool hasFocus) {
    for (const Handle<Component>& component : LiveComponentsKeptLast()) {
        // Tested again, as an earlier call may have disabled this one since the list was made.
        if (component->IsLive()) GuardedCall(*component, [&] { component->OnFocus(hasFocus); });
    }
}

void World::TellQuit() {
    for (const Handle<Component>& component : LiveComponentsKeptLast()) {
        if (component->IsLive()) Make(&Component::OnQuit, *component);
    }
}

void World::ClearScene() {
    // The last calls may make new objects, which must not be left over for the next scene.
    do {
        for (const auto& root : Roots()) {
            if (!root->isKept_) Doom(*root);
        }
        DestroyDoomed();
    } while (!std::ranges::all_of(Roots(), [](const auto& root) { return root->isKept_; }));
}

// The scene goes first, so kept objects are still there during its last calls. The loop repeats
// for roots which the last calls of kept objects make.
void World::Clear() {
    ClearScene();
    while (!Roots().empty()) {
        for (const auto& root : Roots()) Doom(*root);
        DestroyDoomed();
    }
}

// Whether the component is enabled plays no part: a disabled one on an active object is still
// created, and FindAll returns it.
bool World::IsPresent(const Component& component) {
    return component.Owner().IsActiveInHierarchy() && !component.state_.isDoomed;
}

void World::Make(Call call, Component& component) {
    GuardedCall(component, [&] { (component.*call)(); });
}

void World::Reconcile(Components components) {
    if (openBuilds_ > 0) {
        built_.insert(built_.end(), components.begin(), components.end());
        return;
    }
    // Both loops below dereference without a test.
    std::erase(components, nullptr);
    // Everything is created before anything is enabled, so an OnEnable finds the others of its
    // batch created, if they are present.
    for (const Handle<Component>& component : components) {
        if (!IsPresent(*component) || component->state_.isCreated) continue;
        // Set before the call, so that a Reconcile from within OnCreate does not create it twice.
        component->state_.isCreated = true;
        Make(&Component::OnCreate, *component);
    }
    for (const Handle<Component>& component : components) {
        Component::State& state = component->state_;
        // Read only now, since an OnCreate may have changed the switches. A component that is
        // disabled on an active object gets OnCreate alone.
        const bool live =
            state.isCreated && component->IsEnabled() && component->Owner().IsActiveInHierarchy();
        if (live && !state.isLive && !state.isDoomed) {
            Enable(*component);
        } else if (!live && state.isLive) {
            state.isLive = false;
            Make(&Component::OnDisable, *component);
        }
    }
}

void World::Enable(Component& component) {
    Component::State& state = component.state_;
    state.isLive = true;
    if (!state.isStarted) newcomers_.emplace_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The listed bit outlasts a disable until the next sweep in RunPhase. Switching off and on
        // in between therefore adds no second entry, which would mean two calls a frame.
        if (state.ignores[phase] || state.listed[phase]) continue;
        state.listed.set(phase);
        phases_[phase].emplace_back(component);
    }
    Make(&Component::OnEnable, component);
}

void World::RunPhase(Component::Phase phase, Call call) {
    StartNewcomers();
    Components& listed = phases_[phase];
    // By index: a call may enable more components, which join at the end and wait for the next frame.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        // Fetched anew each round, because a growing list moves its handles.
        Component* component = listed[i].Get();
        // A component that was enabled since StartNewcomers is not started yet and must not be
        // called.
        if (component && component->IsLive() && component->state_.isStarted) Make(call, *component);
    }
    // The sweep drops components that are gone, not live or now ignore the phase. Clearing the bit
    // along with the entry lets Enable list them again.
    std::erase_if(listed, [phase](const Handle<Component>& component) {
        if (!component) return true;
        Component::State& state = component->state_;
        state.listed[phase] = state.isLive && !state.ignores[phase];
        return !state.listed[phase];
    });
}

void World::Doom(Component& component) {
    // A component doomed by itself and again with its object is queued once.
    if (std::exchange(component.state_.isDoomed, true)) return;
    component.StopAllRoutines();
    doomedComponents_.emplace_back(component);
}

void World::Doom(Object& object) {
    object.isDoomed_ = true;
    doomedObjects_.emplace_back(object);
    object.ForEachComponent([this](Component& component) { Doom(component); });
}

World::Components World::TakeDoomed() {
    // What was put under a doomed object after it was doomed goes with it.
    for (const Handle<Object>& object : doomedObjects_) {
        object->ForEachComponent([this](Component& component) { Doom(component); });
    }
    return std::exchange(doomedComponents_, {});
}

World::Components World::LiveComponentsKeptLast() const {
    Components live;
    // Two passes over the roots: the components of the scene come first, the kept ones after them.
    for (const bool kept : {false, true}) {
        for (const auto& root : Roots()) {
            if (root->isKept_ != kept) continue;
            root->ForEachComponent([&live](Component& component) {
                if (component.IsLive()) live.emplace_back(component);
            });
        }
    }
    return live;
}

}  // namespace brevanta
