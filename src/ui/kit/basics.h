#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "ui/kit/style.h"

namespace brevanta::kit {

/// An empty rectangle.
Object& Box(Object& parent, std::string name, const Place& place = {});
/// An empty rectangle that fills its parent.
Object& Layer(Object& parent, std::string name);
/// A box that lines up its active children, centred.
Object& Row(Object& parent, std::string name, const Place& place, float spacing);
Object& Column(Object& parent, std::string name, const Place& place, float spacing);

/// A drawing, as large as fits at its own proportions. With an empty path it shows nothing until it is given
/// a sprite.
Image& Picture(Object& parent, std::string name, std::string_view sprite, const Place& place = {});
/// A drawing at its own size, with its pivot (the foot of a building or a plant) `at` from its parent's
/// centre.
Image& Standing(Object& parent, std::string name, std::string_view sprite, Vec2 at = {0, 0});
/// A stretchable piece of the kit atlas: "card", "card_good", "inset", "pill", "sign", "round".
Image& Plate(Object& parent, std::string name, std::string_view piece, const Place& place);
/// A dark board under white words on a popup's paper, such as an offer's description or a notice.
Image& Board(Object& parent, std::string name, const Place& place);
/// Paper in a wooden frame. It keeps the pointer from what lies under it.
Image& Panel(Object& parent, std::string name, const Place& place);
/// A white speech bubble that points down.
Image& Bubble(Object& parent, std::string name, const Place& place);

struct Font {
    float size = 32;
    Vec2 alignment = kCenter;
    /// Of the letters; ink or white, as the builder has it, when clear.
    Color color = kClear;
};

// A text that does not fit its place is made smaller.

/// One line in ink, for paper.
Text& Label(Object& parent, std::string name, std::string text, const Place& place, const Font& font = {});
/// One line in white with an ink outline, for colour.
Text& Caption(Object& parent, std::string name, std::string text, const Place& place, const Font& font = {});
/// Wrapped lines in ink.
Text& Paragraph(Object& parent, std::string name, std::string text, const Place& place,
                const Font& font = {});

/// `Hidden(Label(...))` is a label that starts inactive.
template <class T>
T& Hidden(T& widget) {
    if constexpr (std::is_same_v<T, Object>) {
        widget.SetActive(false);
    } else {
        widget.Owner().SetActive(false);
    }
    return widget;
}

}  // namespace brevanta::kit
