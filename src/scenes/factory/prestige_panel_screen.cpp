/*
 * Builds the panel that shows how far the player's fame has come, together with the button on the
 * map that opens it. `AddPrestigePanel` puts the `PrestigePanel` component on `mapRoot` first,
 * because the helpers store their widgets in it and bind clicks to it. The left of the window
 * shows the town with its stars, the right the needs or, in the same area, a card for when all is
 * done. `AddStarRow` works without the panel and can serve other screens.
 */
#include "scenes/factory/prestige_panel_screen.h"

#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

namespace {

constexpr float kNeedsX = 240;
// Around x 240 a need spans -110 to 590, which leaves 40 to the right edge of the town at -150.
constexpr Vec2 kNeedSize{700, 136};

void AddEntry(PrestigePanel& panel, Object& mapPanel) {
    Button& entry = PlainButton(mapPanel, "expandButton", Tint::Purple, {{290, 72}, {460, 120}, kBottomLeft});
    entry.onClick.Bind(panel, &PrestigePanel::Open);
    Object& face = entry.Owner();
    Picture(face, "Icon", IconPath("prestige"), {{66, 8}, {100, 100}, kLeft});
    Caption(face, "Text", "Expand your fame", {{50, 28}, {320, 44}}, {34});
    panel.entryBar =
        Drive<PowerBar2>(Bar(face, "entryBar", Tint::Orange, {{50, -16}, {310, 40}}, BarText::With));
    panel.entryBadge = Badge(face, "Badge");
}

void AddTown(PrestigePanel& panel, Object& paper) {
    Object& town = Plate(paper, "Town", "inset", {{-370, 66}, {440, 440}}).Owner();
    Sunburst(town, {{0, 10}, {400, 400}});
    panel.townText = Label(town, "townText", "", {{0, -42}, {400, 52}, kTop}, {38});
    panel.houseImage = Picture(town, "houseImage", "", {{0, 8}, {270, 270}});
    // `houseImage` must be set before this line, since it is read back here to make the picture
    // clickable.
    Pressable(*panel.houseImage).onClick.Bind(panel, &PrestigePanel::ShowInfo);
    panel.stars = AddStarRow(town, {0, -166}, 76);

    Object& bubble = Hidden(PopIn(Bubble(town, "Info", {{0, 190}, {430, 116}}).Owner()));
    panel.infoText = Paragraph(bubble, "infoText", "", {.size = {390, 90}}, {28});
}

/// The card of a need is the parent of its texts.
PrestigePanel::Need AddNeed(Object& list, const std::string& name, int line, std::string_view icon) {
    const float y = 218 - 152 * static_cast<float>(line);
    Object& card = Plate(list, name, "card", {{kNeedsX, y}, kNeedSize}).Owner();
    Picture(card, "Icon", IconPath(icon), {{76, 2}, {112, 112}, kLeft});
    const Place mark{{-62, 2}, {68, 68}, kRight};
    // The empty box stays in view, and the larger tick lies over it, so a need is marked as met by
    // showing the tick alone.
    Plate(card, "Box", "inset", mark);
    return {Label(card, name + "Text", "", {{20, 26}, {440, 52}}, {38, kLeft}),
            Label(card, "Status", "", {{20, -26}, {440, 44}}, {30, kLeft}),
            Picture(card, "tickImage", IconPath("tick"), {mark.at, {80, 80}, kRight}).Owner()};
}

void AddNeeds(PrestigePanel& panel, Object& paper) {
    Object& list = Layer(paper, "Needs");
    // The needs share a layer so that one switch can hide them all in favour of `allDone`.
    panel.needs = list;

    panel.fame = AddNeed(list, "fame", 0, "heart");
    panel.fame.title->SetText("Fame");
    // The bar goes on the card that `AddNeed` has just made, found by the name given to it. The
    // two names must match, or the lookup finds nothing to dereference; the same goes for
    // "machineLevel/Icon" below.
    panel.fameBar = Drive<PowerBar2>(
        Bar(*list.Find("fame"), "fameBar", Tint::Orange, {{80, 26}, {320, 44}}, BarText::With));

    panel.machine = AddNeed(list, "machineLevel", 1, "upgrades");
    panel.machineImage = list.Find("machineLevel/Icon")->Require<Image>();
    panel.coins = AddNeed(list, "coins", 2, "coins");

    // Covers the area of the three needs exactly: both reach from y 286 down to -154.
    Object& done = Plate(paper, "AllDone", "card_good", {{kNeedsX, 66}, {kNeedSize.x, 440}}).Owner();
    Pulse(Picture(done, "Icon", IconPath("award"), {{0, 64}, {220, 220}}).Owner(), 1.06f);
    Paragraph(done, "Text", "You are famous in all three towns!", {{0, -120}, {620, 120}}, {42});
    panel.allDone = done;
}

}  // namespace

StarRow AddStarRow(Object& parent, Vec2 at, float size) {
    StarRow stars;
    for (int i = 0; i < std::ssize(stars); ++i) {
        const std::string name = "star" + std::to_string(i + 1);
        // Subtracting 1 centres a row of three: with size 76 the stars stand at -79.8, 0 and 79.8
        // from `at`. Another count would need another offset.
        const Vec2 place = at + Vec2{static_cast<float>(i - 1) * size * 1.05f, 0};
        Object& empty = Picture(parent, name, "city/star_empty", {place, Vec2{size}}).Owner();
        // The lit star is a child of the empty one, so hiding it uncovers the empty star. The row
        // returned holds the lit stars alone.
        stars[i] = Picture(empty, name, "city/star", {.size = Vec2{size}}).Owner();
    }
    return stars;
}

PrestigePanel& AddPrestigePanel(Object& mapRoot, Object& mapPanel) {
    PrestigePanel& panel = mapRoot.Add<PrestigePanel>();
    AddEntry(panel, mapPanel);

    const PopupParts frame = PopupFrame(mapRoot, "prestigePanel", "Expand your fame", {1290, 780});
    panel.prestigePanel = frame.root;
    frame.close.onClick.Bind(panel, &PrestigePanel::Close);
    AddNeeds(panel, frame.panel);
    AddTown(panel, frame.panel);
    panel.promiseText = Paragraph(frame.panel, "promiseText", "", {{-230, -256}, {700, 140}}, {32, kLeft});

    // Both buttons take this place, so they overlap if shown together.
    const Place action{{380, -256}, {420, 116}};
    panel.enhanceButton = TextButton(frame.panel, "enhanceButton", "Enhance", Tint::Green, action);
    panel.enhanceButton->onClick.Bind(panel, &PrestigePanel::ShowEnhance);
    panel.moveButton = TextButton(frame.panel, "moveButton", "Move to new City", Tint::Orange, action);
    panel.moveButton->onClick.Bind(panel, &PrestigePanel::ShowPrestige);
    Pulse(panel.moveButton->Owner(), 1.04f);
    return panel;
}

}  // namespace brevanta
