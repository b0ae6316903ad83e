#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/fault.h"
#include "engine/scene/object.h"

namespace brevanta {

/// The components of one object that implement the interface `Handler`, as they were when they were looked
/// for. They may do anything when they are told of something, and may be kept from frame to frame.
template <class Handler>
class Handlers {
public:
    Handlers() = default;

    /// The live ones of `object`.
    explicit Handlers(const Object& object) {
        for (const auto& component : object.Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) {
                components_.emplace_back(*component);
            }
        }
    }

    /// Those of `object`, or else of the nearest parent that has one.
    static Handlers Nearest(const Object* object) {
        for (; object; object = object->Parent()) {
            if (Handlers found(*object); found.IsLive()) return found;
        }
        return {};
    }

    [[nodiscard]] bool IsLive() const { return Owner() != nullptr; }

    /// Their object; null when none of them is live any more.
    [[nodiscard]] Object* Owner() const {
        const auto live =
            std::ranges::find_if(components_, [](const auto& one) { return one && one->IsLive(); });
        return live == components_.end() ? nullptr : &(*live)->Owner();
    }

    template <class Operation, class... Args>
    void Tell(Operation operation, Args&&... args) const {
        for (const Handle<Component>& component : components_) {
            if (component && component->IsLive()) Call(*component, operation, args...);
        }
    }

    /// Tells of the beginning of something, and forgets those that were switched off before their turn.
    template <class Operation, class... Args>
    void Begin(Operation operation, Args&&... args) {
        for (Handle<Component>& component : std::exchange(components_, {})) {
            if (!component || !component->IsLive()) continue;
            Call(*components_.emplace_back(std::move(component)), operation, args...);
        }
    }

    /// Tells of its end, also those that have been switched off since, and forgets them.
    template <class Operation, class... Args>
    void Dismiss(Operation operation, Args&&... args) {
        for (const Handle<Component>& component : std::exchange(components_, {})) {
            if (component) Call(*component, operation, args...);
        }
    }

private:
    template <class Operation, class... Args>
    static void Call(Component& component, Operation operation, Args&... args) {
        try {
            (dynamic_cast<Handler&>(component).*operation)(args...);
        } catch (const std::exception& error) {
            ReportFault(TypeName(typeid(component)) + " of " + component.Owner().Path(), error);
        }
    }

    std::vector<Handle<Component>> components_;
};

}  // namespace brevanta
