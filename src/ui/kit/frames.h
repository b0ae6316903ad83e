#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/kit/buttons.h"

namespace brevanta::kit {

/// A layer that dims and blocks all that lies under it.
Object& Dimmer(Object& parent, std::string name);

struct PopupParts {
    /// Fills the screen and starts inactive: activating it shows the popup.
    Object& root;
    /// The first child of `root`. Content keeps 50 from its sides and bottom, and 80 from its top.
    Object& panel;
    Text& title;
    /// "closeButton", in the upper right corner. What it does is the caller's to bind.
    Button& close;
};
PopupParts PopupFrame(Object& parent, std::string name, std::string title, Vec2 size);

/// Slowly turning rays, to go behind a reward.
Object& Sunburst(Object& parent, const Place& place);

/// A sunken, clipped list with a thumb. What is added to its `content` is lined up and can be scrolled to.
ScrollView& ScrollList(Object& parent, std::string name, const Place& place, ScrollView::Direction direction,
                       float spacing = 14);

}  // namespace brevanta::kit
