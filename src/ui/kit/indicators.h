#pragma once

#include "ui/kit/basics.h"
#include "ui/power_bars.h"

namespace brevanta::kit {

struct BarParts {
    /// The trough.
    Object& root;
    /// Filled from the left, where its pivot is.
    Image& fill;
    /// Null unless it was asked for.
    Text* text;
};
enum class BarText { Without, With };
/// Looks best about 40 high.
BarParts Bar(Object& parent, std::string name, Tint tint, const Place& place,
             BarText text = BarText::Without);

/// Puts a power bar of this kind on a bar: `Drive<PowerBar2>(Bar(...))`.
template <class Kind>
Kind& Drive(const BarParts& parts) {
    // That kind changes the width instead.
    if (std::is_same_v<Kind, PowerBar2>) parts.fill.fill = Image::Fill::None;
    Kind& bar = parts.root.Add<Kind>();
    bar.bar = parts.fill;
    bar.barText = parts.text;
    return bar;
}

/// An icon on the left end of a pill, and the amount, which is named `name` and is a child of "<name>Pill".
Text& AmountPill(Object& parent, const std::string& name, std::string_view icon, const Place& place);
/// An icon and an amount beside it, on paper. The amount is named `name` and is a child of "<name>Box".
Text& Amount(Object& parent, const std::string& name, std::string_view icon, const Place& place);

/// A throbbing red mark on its parent's upper right corner. Its first child is the caption "Text".
Object& Badge(Object& parent, std::string name, std::string text = "!");
/// A green tick on its parent's upper right corner.
Object& Tick(Object& parent, std::string name);

/// A face in a round frame. The face is the image that is returned, named `name`; the frame is its child.
Image& Avatar(Object& parent, std::string name, std::string_view sprite, const Place& place);

}  // namespace brevanta::kit
