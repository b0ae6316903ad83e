#pragma once

#include <vector>

#include "core/record/order_data.h"
#include "ui/power_bars.h"

namespace brevanta {

inline constexpr int kTrashTaskCount = 3;

/// The picture of one piece of furniture or litter, grey until its task is done.
struct BoardSlot {
    /// Shows the slot, as a task that is still to do.
    void Open(SpriteRef sprite) const;
    void Finish() const;
    /// Shows the badge of an earned bonus.
    void Reward(std::string_view text) const;

    Handle<Object> root;
    Handle<Image> bg;
    Handle<Image> picture;
    Handle<Object> finishCheck;
    /// Its parent is the badge.
    Handle<Text> bonusCheck;
    /// How near its spot the piece is being carried. May be empty.
    Handle<PowerBar2> positionCheck;
};

/// A bar for the tasks that have earned their bonus, and what they come to.
struct BonusBar {
    void Show(int earned, int count, float percentEach) const;

    Handle<PowerBar> bar;
    Handle<Text> text;
    /// Shown when the bar is full.
    Handle<Object> fullCheck;
};

/// The slots and bars of a delivery. The side panel has one, and the receipt another that mirrors it.
struct TaskBoard {
    /// Opens a slot for each task, and hides the rest.
    void ShowTasks(const FactoryOrderData& order) const;

    std::vector<BoardSlot> orderTasks;
    std::vector<BoardSlot> trashTasks;
    BonusBar pieceBonusBar;
    BonusBar trashBonusBar;
};

}  // namespace brevanta
