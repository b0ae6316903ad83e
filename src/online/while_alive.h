#pragma once

#include <functional>

#include "engine/base/handle.h"

namespace brevanta {

/// A callback for a service's answer, which calls `operation` unless `target` is gone by then.
template <class T, class... Args>
std::function<void(Args...)> WhileAlive(T& target, void (T::*operation)(Args...)) {
    return [handle = Handle<T>(target), operation](Args... args) {
        if (handle) (*handle.*operation)(args...);
    };
}

}  // namespace brevanta
