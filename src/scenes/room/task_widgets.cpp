/*
 * Makes the widgets that several room screens share: rows of task slots, a bonus bar, the original
 * of a piece's card and an edge panel. Each function builds its objects under the given parent and
 * returns the object or the handles that its caller fills in later. Parts that stand for a state,
 * such as the tick, the bonus badge and the star, start hidden.
 */
#include "scenes/room/task_widgets.h"

#include <fmt/core.h>

namespace brevanta {
namespace {

using namespace kit;

constexpr Color kDarkWood = Color::Hex(0x7a4f35);
constexpr Color kGreen = Color::Hex(0x4fae43);

BoardSlot AddSlot(Object& list, std::string name, Vec2 size) {
    Object& root = Hidden(Box(list, std::move(name), {.size = size}));
    Image& bg = Plate(root, "bg", "card", {.size = size});
    // An open task is tinted grey. Its piece stays readable on paper, so only the rim takes the tint.
    Plate(bg.Owner(), "Paper", "round", {.size = size - 18.f}).color = kPaper;
    Image& picture = Picture(bg.Owner(), "Image", "", {{0, 3}, size - 26.f});

    Object& tick = Hidden(Tick(bg.Owner(), "FinishCheck"));
    // The tick takes 42 percent of the slot's width, up to 42: a slot 80 wide gets 33.6, and from
    // 100 upwards it no longer grows.
    tick.SetSize(Vec2{std::min(size.x * 0.42f, 42.f)});

    Image& badge = Plate(root, "BonusCheck", "round", {{0, 6}, {78, 30}, kBottom});
    badge.color = kGreen;
    // The text is a child of the hidden badge, so it appears only with the badge.
    Text& bonus = Caption(PopIn(Hidden(badge.Owner()), 0), "Text", "", {{0, 1}, {84, 34}}, {kSmallestText});
    return {root, bg, picture, tick, bonus, {}};
}

}  // namespace

std::vector<BoardSlot> AddSlots(Object& list, std::string_view name, int count, Vec2 size) {
    std::vector<BoardSlot> slots;
    // Names count from 1: "Task" with a count of 3 gives Task1 to Task3. A count of 0 gives an
    // empty list.
    for (int number = 1; number <= count; ++number) {
        slots.push_back(AddSlot(list, fmt::format("{}{}", name, number), size));
    }
    return slots;
}

BonusBar AddBonusBar(Object& parent, const std::string& name, std::string title, Tint tint,
                     const Place& place) {
    Object& box = Box(parent, name, place);
    // Everything scales with the given place. At 400 by 80 the text is 30.4 high, the title runs
    // from 8 to 232 and the percentage from 232 to 392, so the two meet without overlapping.
    const float width = place.size.x;
    const float textSize = place.size.y * 0.38f;
    Label(box, "Title", std::move(title), {{width * 0.3f, -18}, {width * 0.56f, 36}, kTopLeft},
          {textSize, kLeft});
    Text& percent = Label(box, "Percent", "", {{-width * 0.22f, -18}, {width * 0.4f, 36}, kTopRight},
                          {textSize, kRight, kGoodInk});

    const BarParts bar = Bar(box, "Bar", tint, {{0, 19}, {width, 36}, kBottom});
    Image& star = Picture(bar.root, "fullCheck", IconPath("star"), {{-16, 0}, {46, 46}, kRight});
    return {Drive<PowerBar>(bar), percent, Pulse(Hidden(star.Owner()))};
}

Object& AddCardOriginal(Object& parent) {
    Image& plate = Plate(parent, "listDecorItemPref", "card", {.size = kCardSize});
    plate.catchesPointer = true;
    Picture(plate.Owner(), "Image", "");
    return Hidden(plate.Owner());
}

Object& AddEdgePanel(Object& parent, std::string name, const Place& place) {
    Image& ground = Box(parent, std::move(name), place).Add<Image>();
    ground.color = kDarkWood;
    ground.catchesPointer = true;
    Panel(ground.Owner(), "Frame", {{0, -2}, place.size});
    return ground.Owner();
}

}  // namespace brevanta
