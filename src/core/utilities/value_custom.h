#pragma once

#include <functional>
#include <utility>

namespace brevanta {

/// A value that tells one observer whenever it is set.
template <class T>
struct ValueCustom {
    void SetValue(T newValue) {
        value = std::move(newValue);
        if (OnChangeValue) OnChangeValue(value);
    }

    T value{};
    std::function<void(const T&)> OnChangeValue;
};

}  // namespace brevanta
