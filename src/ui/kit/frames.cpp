/*
 * Builds the large pieces that hold or back other widgets. A popup is a dimmed layer with a panel
 * inside, so switching that one root on or off shows or hides everything. A list nests its content
 * in a clipping viewport on a sunken plate, and the ScrollView on the plate ties content and thumb
 * together.
 */
#include "ui/kit/frames.h"

#include <algorithm>

#include "engine/gfx/canvas.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/motion.h"
#include "ui/overlay/modal.h"

namespace brevanta::kit {

Object& Dimmer(Object& parent, std::string name) {
    Image& dim = Layer(parent, std::move(name)).Add<Image>();
    dim.color = kDim;
    dim.catchesPointer = true;
    dim.Owner().Add<PanningBlocker>();
    dim.Owner().Add<Modal>();
    return dim.Owner();
}

PopupParts PopupFrame(Object& parent, std::string name, std::string title, Vec2 size) {
    // The root is hidden before the panel is added, so the panel's pop-in waits until the popup is
    // shown.
    Object& root = Hidden(Dimmer(parent, std::move(name)));
    Object& panel = PopIn(Panel(root, "Panel", {{0, -16}, size}).Owner());

    // A panel 800 wide gets a ribbon of 580. One 600 wide would get 380, which is raised to 420.
    const float ribbonWidth = std::clamp(size.x - 220, 420.f, 760.f);
    Object& ribbon = Plate(panel, "Ribbon", "ribbon", {{0, -6}, {ribbonWidth, 104}, kTop}).Owner();
    Text& heading = Caption(ribbon, "Title", std::move(title), {{0, 12}, {ribbonWidth - 130, 64}}, {46});
    Button& close =
        Pressable(Picture(panel, "closeButton", "kit/close", {.at = {-22, -22}, .anchor = kTopRight}));
    return {root, panel, heading, close};
}

Object& Sunburst(Object& parent, const Place& place) {
    Image& rays = Picture(parent, "Sunburst", "kit/fx/rays", place);
    rays.color = kGold.WithAlpha(0.75f);
    return Spin(rays.Owner(), 18);
}

ScrollView& ScrollList(Object& parent, std::string name, const Place& place, ScrollView::Direction direction,
                       float spacing) {
    constexpr float kRim = 5, kPadding = 12, kThumbWidth = 16, kTrackRoom = 22;
    const bool isVertical = direction == ScrollView::Direction::Vertical;
    Image& well = Plate(parent, std::move(name), "inset", place);
    well.catchesPointer = true;

    const Vec2 trackRoom = isVertical ? Vec2{kTrackRoom, 0} : Vec2{0, kTrackRoom};
    // A vertical list of 500 by 600 leaves a view of 468 by 590. The viewport then moves left by
    // half the track's room, or up when horizontal, so the spare strip lies on the track's side.
    const Vec2 view = place.size - 2 * kRim - trackRoom;
    Object& viewport =
        Box(well.Owner(), "Viewport", {trackRoom * Vec2{-0.5f, 0.5f}, view}).Add<Clip>().Owner();

    const Vec2 start = isVertical ? kTop : kLeft;
    Object& content = Box(viewport, "Content", {{0, 0}, view, start});
    // With the pivot at the starting edge, content that grows extends down or right and its first
    // item stays put.
    content.SetPivot(start);
    // The two layouts are different types, so one branch needs the cast to give the expression a
    // common type.
    LineLayout& layout = isVertical ? static_cast<LineLayout&>(content.Add<ColumnLayout>(spacing))
                                    : content.Add<RowLayout>(spacing);
    layout.padding = Padding::All(kPadding);
    content.Add<ContentFitter>(isVertical ? ContentFitter::Fit::Height : ContentFitter::Fit::Width);

    // The track covers 8 to 24 from the plate's edge and the view ends 27 from it, so they never
    // overlap.
    const Place track = isVertical ? Place{{-kThumbWidth, 0}, {kThumbWidth, view.y - 2 * kPadding}, kRight}
                                   : Place{{0, kThumbWidth}, {view.x - 2 * kPadding, kThumbWidth}, kBottom};
    ScrollView& list = well.Owner().Add<ScrollView>(content, direction);
    Image& thumb = Plate(Box(well.Owner(), "Track", track), "Thumb", "round", {});
    thumb.color = kWood;
    thumb.Owner().Stretch();
    list.thumb = thumb.Owner();
    return list;
}

}  // namespace brevanta::kit
