#pragma once

#include "ui/kit/style.h"

namespace brevanta {

class Object;
class OrderPanel;

/// Within the order panel's view.
constexpr kit::Place SlotPlace(int index) {
    return {{static_cast<float>(-446 + 184 * index), -14}, {174, 188}};
}

/// The order panel's row of cards, and what shows over them: the packing display and the material popup.
void AddTaskSlots(Object& view, OrderPanel& panel);

}  // namespace brevanta
