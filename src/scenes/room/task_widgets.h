#pragma once

#include "room/delivery/task_board.h"
#include "ui/kit/kit.h"

// What several of the room's screens are made of.

namespace brevanta {

/// Adds hidden slots of this size to `list`, which lines them up.
std::vector<BoardSlot> AddSlots(Object& list, std::string_view name, int count, Vec2 size);

/// A title and a percentage over a bar. It looks best about 80 high.
BonusBar AddBonusBar(Object& parent, const std::string& name, std::string title, kit::Tint tint,
                     const kit::Place& place);

/// The hidden original of a piece's card.
Object& AddCardOriginal(Object& parent);
inline constexpr Vec2 kCardSize{128, 150};

/// A panel on a wooden ground, which fills its place to the corners.
Object& AddEdgePanel(Object& parent, std::string name, const kit::Place& place);

}  // namespace brevanta
