#pragma once

#include <string>
#include <vector>

#include "core/record/materials.h"
#include "core/record/order_tables.h"

// What delivery orders are drawn from. `Current<T>()` makes each table from the rooms, so they always agree.

namespace brevanta {

struct DecorMaterial {
    /// A decor identifier with its theme.
    std::string decor;
    /// Above 0 for a material that the piece needs.
    PerMaterial<int> factors{};
};

/// One customer's wish for one room.
struct OrderDecor {
    std::string roomName;
    std::string description;
    /// The pieces that an order may ask for.
    std::vector<DecorMaterial> decors;
};

/// The catalogue: style by style, the rooms of a style taking turns.
struct OrderDecorScriptable {
    OrderDecorScriptable();

    std::vector<OrderDecor> orderDecors;
};

/// The rooms that each style can yield.
struct StyleTable {
    StyleTable();

    /// Entry i is style i + 1.
    std::vector<StyleBigRoom> styleBigRooms;
};

}  // namespace brevanta
