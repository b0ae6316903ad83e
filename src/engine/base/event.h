#pragma once

#include <functional>
#include <vector>

#include "engine/base/fault.h"
#include "engine/base/handle.h"

namespace brevanta {

/// A list of actions, called in the order in which they were given. An action may change the list; that takes
/// effect at the next raise.
template <class... Args>
class Event {
public:
    using Action = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) {
        for (const Listener& listener : other.listeners_) {
            if (listener.isBound) listeners_.push_back(listener);
        }
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event other) noexcept {
        listeners_.swap(other.listeners_);
        return *this;
    }

    /// Wiring of the scene: it always stays, and a clone has it too. Capture handles, which follow the clone.
    void Bind(Action action) { listeners_.push_back({{}, std::move(action), true}); }

    /// Binds `(target.*operation)(values...)`, which is skipped once the target is gone.
    template <class T, class Operation, class... Values>
    void Bind(T& target, Operation operation, Values... values) {
        Bind([handle = Handle<T>(target), operation, values...](Args...) {
            if (handle) std::invoke(operation, *handle, values...);
        });
    }

    /// A subscription: it ends with `owner`, so the action may capture it, and a clone does not have it.
    void Add(const Tracked& owner, Action action) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.HasEnded(); });
        listeners_.push_back({owner, std::move(action), false});
    }

    void Remove(const Tracked& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    [[nodiscard]] bool IsEmpty() const { return listeners_.empty(); }

    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (!listener.HasEnded()) Guarded("an event's action", [&] { listener.action(args...); });
        }
    }

private:
    struct Listener {
        [[nodiscard]] bool HasEnded() const { return !isBound && !owner; }

        Handle<const Tracked> owner;
        Action action;
        bool isBound;
    };

    std::vector<Listener> listeners_;
};

}  // namespace brevanta
