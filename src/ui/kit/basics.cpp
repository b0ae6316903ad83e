/*
 * Builds the basic pieces of the interface, each as a new child of `parent`. `Box` places an
 * object, and the pictures and texts add their component to such a box. The more special pieces
 * call a plainer one and then change a few of its settings, so a change to `Picture` or `AddText`
 * reaches all that build on it.
 */
#include "ui/kit/basics.h"

#include <algorithm>

namespace brevanta::kit {
namespace {

Text& AddText(Object& box, std::string text, const Font& font, Color usualColor) {
    Text& label = box.Add<Text>(
        std::move(text), TextStyle{.size = font.size, .alignment = font.alignment, .minSize = kSmallestText});
    // `kClear` stands for no colour chosen, so a font cannot ask for clear text.
    label.color = font.color == kClear ? usualColor : font.color;
    return label;
}

}  // namespace

Object& Box(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name));
    box.SetAnchor(place.anchor);
    box.SetAnchoredPosition(place.at);
    box.SetSizeDelta(place.size);
    return box;
}

// Unlike a box it takes no place, since it stretches over its parent.
Object& Layer(Object& parent, std::string name) {
    Object& layer = parent.AddChild(std::move(name));
    layer.Stretch();
    return layer;
}

Object& Row(Object& parent, std::string name, const Place& place, float spacing) {
    // `Add` returns the layout, and `Owner` leads back to the box.
    return Box(parent, std::move(name), place).Add<RowLayout>(spacing).Owner();
}

Object& Column(Object& parent, std::string name, const Place& place, float spacing) {
    return Box(parent, std::move(name), place).Add<ColumnLayout>(spacing).Owner();
}

Image& Picture(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    // An empty name gives an image without a sprite.
    Image& image =
        Box(parent, std::move(name), place).Add<Image>(sprite.empty() ? nullptr : LoadSprite(sprite));
    image.preserveAspect = true;
    // A size of zero on both axes asks for the sprite's own size.
    if (place.size == Vec2{0, 0}) image.SetNativeSize();
    return image;
}

Image& Standing(Object& parent, std::string name, std::string_view sprite, Vec2 at) {
    Image& image = Picture(parent, std::move(name), sprite, {at});
    // The sprite's pivot divided by its size gives a fraction: (30, 0) in a sprite of 60 by 100
    // becomes (0.5, 0). That point of the picture then lies on `at`. The sprite is read here, so
    // its name must not be empty.
    image.Owner().SetPivot(image.sprite->pivot / image.sprite->size);
    return image;
}

Image& Plate(Object& parent, std::string name, std::string_view piece, const Place& place) {
    Image& image = Picture(parent, std::move(name), "kit/" + std::string(piece), place);
    // `Picture` keeps the proportions, but a plate has to fill whatever size its place gives.
    image.preserveAspect = false;
    return image;
}

Image& Board(Object& parent, std::string name, const Place& place) {
    Image& board = Plate(parent, std::move(name), "round", place);
    board.color = kNoticeBoard;
    return board;
}

Image& Panel(Object& parent, std::string name, const Place& place) {
    Image& panel = Plate(parent, std::move(name), "panel", place);
    // Stops presses on the panel from reaching what lies behind it.
    panel.catchesPointer = true;
    return panel;
}

Image& Bubble(Object& parent, std::string name, const Place& place) {
    Image& bubble = Plate(parent, std::move(name), "bubble", place);
    // As a child at the bottom anchor, the tail stays on the lower edge whatever the bubble's
    // size.
    Image& tail = Picture(bubble.Owner(), "Tail", "kit/bubble_tail", {.anchor = kBottom});
    tail.Owner().SetPivot(tail.sprite->pivot / tail.sprite->size);
    return bubble;
}

Text& Label(Object& parent, std::string name, std::string text, const Place& place, const Font& font) {
    return AddText(Box(parent, std::move(name), place), std::move(text), font, kInk);
}

Text& Caption(Object& parent, std::string name, std::string text, const Place& place, const Font& font) {
    // Built with `AddText` and not `Label`, because the usual colour here is white, against an ink
    // outline.
    Text& caption = AddText(Box(parent, std::move(name), place), std::move(text), font, kWhite);
    // Size 36 gives an outline of 4; size 18 would give 2 and is raised to 3, and size 90 would
    // give 10 and is held at 7.
    caption.style.outlineWidth = std::clamp(font.size / 9, 3.f, 7.f);
    caption.outlineColor = kInk;
    return caption;
}

Text& Paragraph(Object& parent, std::string name, std::string text, const Place& place, const Font& font) {
    Text& paragraph = Label(parent, std::move(name), std::move(text), place, font);
    paragraph.style.wrap = true;
    return paragraph;
}

}  // namespace brevanta::kit
