#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace brevanta {

/// The run's components of one kind, in the order in which they joined, so that nobody has to search the
/// tree for them. Those that have been destroyed drop out by themselves.
template <class T>
class Roster {
public:
    void Join(T& member) { members_.emplace_back(member); }

    /// Whoever may add members while going through these must do so by index.
    const std::vector<Handle<T>>& Members() {
        std::erase_if(members_, [](const Handle<T>& member) { return !member; });
        return members_;
    }

private:
    std::vector<Handle<T>> members_;
};

}  // namespace brevanta
