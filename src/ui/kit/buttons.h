#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/basics.h"

namespace brevanta::kit {

// Every button of the kit sinks when pressed, greys when it cannot be used, clicks, and takes the pointer
// over at least `kSmallestTouch` each way.

/// Makes a button of any picture or plate.
Button& Pressable(Image& face);
/// An empty coloured button. What goes on it looks centred `kAboveLip` higher than its middle.
Button& PlainButton(Object& parent, std::string name, Tint tint, const Place& place);
inline constexpr float kAboveLip = 5;

/// Its first child is the caption "Text".
Button& TextButton(Object& parent, std::string name, std::string text, Tint tint, const Place& place);
/// `icon` is a name under kit/icon. A caption, if any, straddles the lower edge.
Button& IconButton(Object& parent, std::string name, std::string_view icon, Tint tint, const Place& place,
                   std::string caption = "");

struct PriceButtonParts {
    Button& button;
    Text& price;
};
/// An icon and a price (its first child, "Text"), under a word such as "Upgrade" when there is one.
PriceButtonParts PriceButton(Object& parent, std::string name, std::string word, std::string_view icon,
                             Tint tint, const Place& place);
/// Shows the icon of a `PriceButton`'s price, or takes it away and centres the price alone, for a word such
/// as "MAX" that costs nothing.
void ShowPriceIcon(Text& price, bool shown);

/// A tab of the bar `parent`, which keeps one of its tabs on. Its first child is the label "Text".
Toggle& Tab(Object& parent, std::string name, std::string text, const Place& place, bool isOn = false);

TextInput& Field(Object& parent, std::string name, std::string placeholder, const Place& place);

}  // namespace brevanta::kit
