/*
 * Builds small read-outs and marks out of plates, pictures and texts. Bars start empty and amounts
 * start at "0"; callers keep the returned parts and update those. Text sizes on bars and plain
 * amounts follow the height but stop at the smallest readable size.
 */
#include "ui/kit/indicators.h"

#include "ui/kit/motion.h"

namespace brevanta::kit {

BarParts Bar(Object& parent, std::string name, Tint tint, const Place& place, BarText text) {
    constexpr float kRim = 6;
    Object& root = Plate(parent, std::move(name), "bar_back", place).Owner();
    Image& fill = Plate(root, "Fill", "bar_" + NameOf(tint), {{kRim, 0}, place.size - 2 * kRim, kLeft});
    // A place sets the centre, so without this the fill would straddle the trough's left rim. Now
    // its left end sits 6 inside, and a change of width grows it to the right.
    fill.Owner().SetPivot(kLeft);
    fill.fill = Image::Fill::Horizontal;
    fill.SetFillAmount(0);
    Text* caption = nullptr;
    if (text == BarText::With) {
        caption = &Caption(root, "Text", "", {.size = place.size - Vec2{20, 0}},
                           {std::max(place.size.y * 0.6f, kSmallestText)});
    }
    return {root, fill, caption};
}

Text& AmountPill(Object& parent, const std::string& name, std::string_view icon, const Place& place) {
    const float height = place.size.y;
    Object& pill = Plate(parent, name + "Pill", "pill", place).Owner();
    // At 40 high the icon is 54 wide and centred 8 from the left end, so it sticks out by 19 and
    // ends 35 in. The label starts just after it, at about 37.
    Picture(pill, "Icon", IconPath(icon), {{height * 0.2f, 0}, Vec2{height * 1.35f}, kLeft});
    return Label(pill, name, "0", {{height * 0.32f, 1}, {place.size.x - height * 1.2f, height}},
                 {height * 0.56f});
}

Text& Amount(Object& parent, const std::string& name, std::string_view icon, const Place& place) {
    constexpr float kGap = 8;
    const float height = place.size.y;
    Object& box = Box(parent, name + "Box", place);
    Picture(box, "Icon", IconPath(icon), {{height / 2, 0}, Vec2{height}, kLeft});
    // At 40 high the label starts at 48, past the icon and the gap, and runs to the right edge.
    return Label(box, name, "0", {{(height + kGap) / 2, 0}, {place.size.x - height - kGap, height}},
                 {std::max(height * 0.62f, kSmallestText), kLeft});
}

Object& Badge(Object& parent, std::string name, std::string text) {
    Object& badge = Plate(parent, std::move(name), "badge_red", {{-8, -8}, {44, 44}, kTopRight}).Owner();
    Caption(badge, "Text", std::move(text), {{0, 1}, {40, 40}}, {26});
    return Pulse(badge);
}

Object& Tick(Object& parent, std::string name) {
    // Starts from nothing, not from the usual 0.88.
    return PopIn(Picture(parent, std::move(name), "kit/icon/tick", {{-12, -12}, {54, 54}, kTopRight}).Owner(),
                 0);
}

Image& Avatar(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    Image& face = Picture(parent, std::move(name), sprite, place);
    // Uses the face's real size, because the place may leave it to the picture. A face of 100 gets
    // a ring of 112.
    Picture(face.Owner(), "Frame", "kit/avatar_ring", {.size = face.Owner().Size() * 1.12f});
    return face;
}

}  // namespace brevanta::kit
