#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "core/record/player_data.h"

namespace brevanta {

/// Moves a value, and every value inside it, off its default. Empty lists and slots get an entry.
template <class T>
void Vary(T& value) {
    if constexpr (Record<T>) {
        ForEachField(value, [](std::string_view name, auto& field) {
            if (name != "_index") Vary(field);
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = true;
    } else if constexpr (std::is_floating_point_v<T>) {
        value += T{4} / 3;
    } else if constexpr (std::is_integral_v<T>) {
        value += 2;
    } else if constexpr (std::is_enum_v<T>) {
        value = T{1};
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = "Zoë \"Z\"\n";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime::From(2027, 1, 2).AddSeconds(0.25);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        value = {0.1f, -250, 3};
    } else if constexpr (std::ranges::range<T>) {
        if constexpr (requires { value.emplace_back(); }) value.emplace_back();
        for (auto& entry : value) Vary(entry);
    } else {
        Vary(value.emplace());
    }
}

/// A valid record in which no field has its default.
inline PlayerData PlayedRecord() {
    PlayerData player;
    Vary(player);
    return player;
}

}  // namespace brevanta
